/// Draws the models that move, people above all, as one mesh placed in the world each frame.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "render/gpu_mesh.h"
#include "render/instance_batch.h"

namespace bedside {

/// Every showing is posed here, vertex by vertex, into one mesh that each pass draws in a single call; and each sends
/// only the faces that it turns towards the pass's eye itself, where a batch of showings of one model must send every
/// face that any of them turns that way. So a waiting room of people in all their different models costs a call a
/// pass, and four children of one model turned four ways cost what four children cost, not four times all their faces.
/// In a pile of flat things at rest, such as bills stacked in layers, each layer sends only the part of its top that
/// shows in the gap under the next. Liquids are
/// lowered to their level and coloured here as the instanced program does it, and the see-through parts of every showing
/// are one more call, in the see-through pass. Faded showings are left to the instanced batch.
class CrowdBatch {
 public:
  /// Given where the camera is (a point, w 1) or the way towards it (w 0), and the way that the shadow pass looks at
  /// what casts; without them every face is sent. Given the camera's view and projection, the faces that lie wholly
  /// outside its view, as an arm does that reaches out of the picture, are not sent to be drawn, only to cast.
  void Clear(std::optional<Vec4> eye = std::nullopt, std::optional<Vec3> shadow_eye = std::nullopt,
             std::optional<Mat4> view_projection = std::nullopt);
  /// Takes the showing, unless it is faded: then false. A showing at rest that repeats
  /// an opaque one of this frame exactly is taken and left out, as the instanced batch does.
  bool Add(const ModelHandle& asset, const Instance& instance);
  /// Call between the last Add and the first Draw.
  void Upload();

  /// These need the merged program of their pass to be in use.
  void DrawShadows(FrameStats& stats) const;
  void DrawOpaque(FrameStats& stats) const;
  /// After the opaque pass, with blending on.
  void DrawSeeThrough(FrameStats& stats) const;

 private:
  struct Kind {
    std::weak_ptr<const ModelAsset> asset;
    std::vector<uint32_t> coarse;  ///< The triangles that cast its shadow.
    bool has_liquid = false;
    /// For a flat model, such as a bill, its height; 0 for a model that is not flat.
    float height = 0;
    float middle = 0;  ///< Of its height: what lies above it is its top.
  };
  /// Showings at rest of one flat model, turned and tinted alike, one straight above another.
  struct Column {
    ModelHandle asset;
    std::vector<Instance> layers;
  };

  const Kind& KindOf(const ModelHandle& asset);
  bool Repeats(const ModelHandle& asset, const Instance& instance);
  void AddToColumn(const ModelHandle& asset, const Instance& instance);
  /// Poses the showing into the mesh. `gap_above`, if any, is how far below another layer of a pile its top lies.
  void Pose(const ModelHandle& asset, const Kind& kind, const Instance& instance, float gap_above = 0);
  /// The opaque triangles of a layer of a pile that may show under the next layer `gap` above it.
  static std::vector<uint32_t> InGap(const Mesh& mesh, const Kind& kind, const Instance& instance, float gap);
  /// Appends the faces among `triangles`, numbered from `first`, that face `eye`, if any is given; and, if `in_view`
  /// asks it, that do not lie wholly beyond one side of the camera's view.
  void AddFacing(std::span<const uint32_t> triangles, uint32_t first, const std::optional<Vec4>& eye,
                 std::vector<uint32_t>& out, bool in_view = false) const;

  std::unordered_map<uint64_t, Kind> kinds_;
  /// This frame's showings at rest, of which model and where, to find those that repeat another.
  std::unordered_multimap<size_t, std::pair<uint64_t, Instance>> still_;
  std::vector<Column> columns_;
  std::unordered_multimap<size_t, size_t> column_at_;  ///< Of where a column stands: its place in `columns_`.
  std::optional<Vec4> eye_;
  std::optional<Vec3> shadow_eye_;
  std::optional<Mat4> view_projection_;
  std::vector<Vertex> vertices_;
  /// Of each vertex, a bit for each side of the camera's view that it lies beyond.
  std::vector<uint8_t> beyond_;
  std::vector<uint32_t> opaque_, shadow_, see_through_;
  std::optional<GpuMesh> mesh_;
  IndexRange opaque_drawn_, shadow_drawn_, see_through_drawn_;
};

}  // namespace bedside
