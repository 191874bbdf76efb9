/// Draws flat, unlit quads from the icon atlas in one call, in the order in which they were added.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "render/frame_stats.h"
#include "render/gl.h"

namespace bedside {

class IconAtlas;

/// A plane in space: a point of it, and the steps that one unit to the right and one unit up make.
struct Placement {
  Vec3 centre;
  Vec3 right;
  Vec3 up;

  Vec3 At(Vec2 point) const { return centre + right * point.x + up * point.y; }
};

class SpriteBatch {
 public:
  explicit SpriteBatch(IconAtlas& atlas);

  IconAtlas& atlas() { return atlas_; }

  /// The corners are bottom left, bottom right, top right and top left; `place` is in the atlas.
  void AddQuad(const std::array<Vec3, 4>& corners, Vec4 place, Color color);
  void AddQuad(const Placement& placement, Vec2 size, Vec4 place, Color color);
  /// Stretches the middle of a round picture, whose quarters become corners of the given radius.
  void AddRounded(const Placement& placement, Vec2 size, float radius, Vec4 place, Color color);
  /// Draws what was added, and forgets it.
  void Flush(const Mat4& view_projection, FrameStats& stats);

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    uint32_t color;
  };

  IconAtlas& atlas_;
  std::vector<Corner> corners_;
  gl::Program program_;
  gl::VertexArray layout_;
  gl::Buffer buffer_;
};

}  // namespace bedside
