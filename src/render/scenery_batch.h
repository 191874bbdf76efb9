/// Draws models that stand still, merged into strips of the map.
#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/graphics/bounds.h"
#include "engine/model/model_asset.h"
#include "render/gpu_mesh.h"

namespace bedside {

/// Told of all the scenery each frame, it merges a strip anew only when that is in view and something in it changed.
/// One call a pass draws just the pieces of a strip that the camera sees: a run of them as they lie from west to
/// east, or, when pieces out of view lie among them, those in view gathered behind the merged ones.
class SceneryBatch {
 public:
  struct Piece {
    const ModelAsset* asset;
    Mat4 matrix;
    Vec3 tint;
    bool casts_shadow;
    Bounds bounds;  ///< In the world, its shadow included.
  };

  /// The directions in which a camera looks at what it shows.
  struct ViewCone {
    Vec3 forward{0, 0, 1};
    float half_angle = 0;  ///< Radians, from `forward` to the farthest corner of the view.
    static ViewCone Of(const Mat4& view_projection);
  };

  void Clear();
  void Add(const Piece& piece);
  /// Call between the last Add and the first Draw. Given the way from which the shadow pass looks at what casts, the
  /// shadows leave out the faces that it culls. Given where the camera is (a point, w 1) or the way towards it (w 0),
  /// the pieces in view send only the faces that they turn towards it and that do not lie wholly beyond one side of
  /// the view, as the tiles of a floor or the far end of a wall do: all that the device would draw.
  void Upload(const Frustum& view, const ViewCone& cone, std::optional<Vec3> casting_eye = std::nullopt,
              std::optional<Vec4> eye = std::nullopt);

  /// These need the merged program of their pass to be in use.
  void DrawShadows(FrameStats& stats) const;
  void DrawOpaque(FrameStats& stats) const;

 private:
  struct MergedPiece {
    Bounds bounds;
    IndexRange opaque, shadow;
  };
  struct Strip {
    std::vector<Piece> pieces;  ///< Of this frame.
    size_t signature = 0;       ///< Of those pieces, in any order.
    size_t merged_signature = 0;
    std::vector<MergedPiece> merged;
    std::optional<GpuMesh> mesh;
    /// Faces turned away from every look within this were left out of the merge.
    ViewCone merged_for;
    std::optional<Vec3> merged_casting_eye;
    std::vector<uint32_t> indices;   ///< As merged; the device's copy leaves as many again behind them for a gathering.
    std::vector<Vec3> positions;     ///< Of the merged vertices, in the world.
    std::vector<uint32_t> gathered;  ///< What was last written behind the merged indices.
    IndexRange opaque_in_view, shadow_in_view;
  };
  /// Layer, row, column. Drawing in this order leaves the ground, which most things hide, to the last.
  using Key = std::tuple<int, int, int>;

  void Merge(Strip& strip, const ViewCone& cone, std::optional<Vec3> casting_eye);
  /// Writes the faces of the pieces in view behind the merged ones, unless they are there already; given an eye, only
  /// those of their faces turned towards it that do not lie wholly beyond one side of the view.
  static void Gather(Strip& strip, const std::vector<bool>& in_view, const std::optional<Vec4>& eye,
                     const Frustum& view);
  void Draw(IndexRange Strip::*range, FrameStats& stats) const;

  std::map<Key, Strip> strips_;
};

}  // namespace bedside
