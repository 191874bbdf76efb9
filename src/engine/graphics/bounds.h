/// Boxes in space, and the test of whether a camera can see one.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace bedside {

/// Aligned with the axes.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 HalfSize() const { return (max - min) * 0.5f; }
  Bounds Grown(Vec3 margin) const { return {min - margin, max + margin}; }
  /// The box around this one once it has been moved by `matrix`.
  Bounds Transformed(const Mat4& matrix) const;
};

class Frustum {
 public:
  explicit Frustum(const Mat4& view_projection);

  /// May say yes to a box just outside a corner; never says no to one that shows.
  bool Touches(const Bounds& bounds) const;
  /// A bit for each side of the view that the point lies beyond: what has all its corners beyond one side shows
  /// nothing.
  uint8_t Beyond(Vec3 point) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace bedside
