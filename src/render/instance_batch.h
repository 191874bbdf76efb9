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
  /// Starts a frame, and frees the meshes of models that no longer exist.
  void Clear();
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
  struct Group {
    std::weak_ptr<const ModelAsset> asset;
    GpuMesh mesh;
    IndexRange opaque, see_through, shadow;
    std::array<std::vector<Record>, kRoleCount> records{};
    std::array<size_t, kRoleCount + 1> starts{};  ///< Of each role in the buffer, and the end of the last.
  };

  Group& GroupOf(const ModelHandle& asset);
  Vec4 StorePose(const Instance& instance);
  void Draw(const Group& group, IndexRange range, Role first, Role last, FrameStats& stats) const;

  std::unordered_map<uint64_t, Group> groups_;
  std::vector<Group*> in_use_;
  std::vector<Vec4> pose_texels_;
  std::vector<Record> records_;
  gl::Texture poses_;
  gl::Buffer buffer_;
};

}  // namespace bedside
