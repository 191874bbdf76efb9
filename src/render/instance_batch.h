/// Draws models that move: one call for each mesh, however many show it and whatever their poses.
#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/model/model_asset.h"
#include "render/gpu_mesh.h"

namespace bedside {

/// One showing of a model.
struct Instance {
  Mat4 matrix{1};
  std::span<const Mat4> pose{};  ///< Empty for the rest pose.
  Vec4 tint{1};
  float blend_weight = 0;
  float liquid_level = 1;
  Vec4 liquid_front{0};  ///< Alpha 0 keeps the mesh's own colour.
  Vec4 liquid_surface{0};
  bool casts_shadow = false;
  bool shadow_only = false;  ///< Out of the view, but its shadow falls into it.
};

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

class InstanceBatch {
 public:
  /// `full_detail` draws the models as they are measured, for pictures that show them many times their size on screen.
  explicit InstanceBatch(bool full_detail = false) : full_detail_(full_detail) {}

  /// Starts a frame, and frees the meshes of models that no longer exist. Given where the camera is (a point, w 1) or
  /// the way towards it (w 0), the opaque pass leaves out the faces that every showing turns away from it, which the
  /// device would cull anyway; without it every face is sent. Given the way that the shadow pass looks at what casts,
  /// the shadow pass does the same.
  void Clear(std::optional<Vec4> eye = std::nullopt, std::optional<Vec3> shadow_eye = std::nullopt);
  /// A showing at rest that repeats an opaque one of this frame exactly covers the same pixels, and is left out: the
  /// bills that wait at a payer's hand, each in the same place, to be tossed onto a pile are drawn once.
  void Add(const ModelHandle& asset, const Instance& instance);
  /// Call between the last Add and the first Draw.
  void Upload();

  /// These need the instanced program of their pass to be in use.
  void DrawShadows(FrameStats& stats) const;
  void DrawOpaque(FrameStats& stats) const;
  void DrawSeeThrough(FrameStats& stats) const;

 private:
  /// As the vertex shader reads it.
  struct Record {
    Vec4 pose;
    Vec2 blend_and_liquid_height;
    Vec4 tint, liquid_front, liquid_surface;
  };
  /// A group's records lie in this order, so that each pass draws one run of them.
  enum Role { kShadowOnly, kCaster, kPlain, kFaded, kRoleCount };
  /// A triangle's plane in the rest pose of its bone, as the side of it that a camera or the sun is on is told.
  struct Face {
    Vec4 plane;  ///< The normal of its winding and its dot product with a corner.
    uint8_t bone = 0;
    bool always = false;  ///< It moves in ways that no bone tells: a blend shape or a liquid level.
  };
  /// Of one pass's triangles, those that some showing turns towards the pass's eye: all that the device would draw.
  struct Facing {
    IndexRange all;                 ///< Every triangle of the pass.
    std::vector<Face> faces;        ///< One for each of them, in their order.
    std::vector<uint32_t> indices;  ///< Their corners.
    /// Of this frame's showings: the eye in each bone's rest space, a run of `bone_count` for each.
    std::vector<Vec4> eyes;
    bool sees_all = false;         ///< A showing has a pose that is not finite, so every face is sent.
    std::vector<uint32_t> sent;    ///< The faces that some showing turns towards the eye, last sent.
    size_t sent_begin = 0;         ///< Where they lie among the device's indices, which leave room for all of them.
    IndexRange drawn;              ///< What the pass draws this frame.
  };
  struct Group {
    std::weak_ptr<const ModelAsset> asset;
    GpuMesh mesh;
    IndexRange see_through;
    std::array<std::vector<Record>, kRoleCount> records{};
    std::array<size_t, kRoleCount + 1> starts{};  ///< Of each role in the buffer, and the end of the last.
    /// This frame's showings at rest that are drawn opaque, by where they stand, to find those that repeat another.
    std::unordered_multimap<size_t, Instance> still;
    size_t bone_count = 1;
    Facing opaque;  ///< Towards the camera.
    Facing shadow;  ///< Towards the sun, of the coarse triangles that cast the shadows.
  };

  Group& GroupOf(const ModelHandle& asset);
  static bool Repeats(Group& group, const Instance& instance);
  Vec4 StorePose(const Instance& instance);
  void AddEyes(const Group& group, Facing& facing, const Instance& instance, Vec4 eye) const;
  const Mesh& MeshOf(const ModelAsset& asset) const;
  void ChooseFacing(Group& group, Facing& facing, bool has_eye) const;
  void Draw(const Group& group, IndexRange range, Role first, Role last, FrameStats& stats) const;

  std::unordered_map<uint64_t, Group> groups_;
  std::vector<Group*> in_use_;
  std::vector<Vec4> pose_texels_;
  std::vector<Record> records_;
  std::optional<Vec4> eye_;
  std::optional<Vec3> shadow_eye_;
  gl::Texture poses_;
  gl::Buffer buffer_;
  bool full_detail_;
};

}  // namespace bedside
