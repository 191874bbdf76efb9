/*
 * Moves boxes by a matrix and tests boxes and points against the six planes of a view. The
 * constructor turns each plane's positive side inwards, and both tests rely on that sign.
 */
#include "engine/graphics/bounds.h"

#include <algorithm>

namespace bedside {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 centre(matrix * Vec4(Centre(), 1));
  Vec3 half(0);
  // With absolute columns, a quarter turn about Y takes half sizes (1, 2, 3) to (3, 2, 1), never
  // negative.
  for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(matrix[axis])) * HalfSize()[axis];
  return {centre - half, centre + half};
}

Frustum::Frustum(const Mat4& view_projection) {
  const Mat4 rows = glm::transpose(view_projection);
  for (int axis = 0; axis < 3; ++axis) {
    // Inside, -w <= x <= w, so w + x >= 0. The planes are not normalised.
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vec4 centre(bounds.Centre(), 1);
  const Vec3 half = bounds.HalfSize();
  return std::ranges::all_of(
      planes_, [&](const Vec4& plane) { return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

uint8_t Frustum::Beyond(Vec3 point) const {
  const Vec4 at(point, 1);
  uint8_t sides = 0;
  for (size_t side = 0; side < planes_.size(); ++side) {
    // A hair outside, so that a corner on the very edge, as rounding puts it, counts as in view.
    const Vec4& plane = planes_[side];
    if (glm::dot(plane, at) < -1e-4f * glm::length(Vec3(plane))) sides |= uint8_t(1u << side);
  }
  return sides;
}

}  // namespace bedside
