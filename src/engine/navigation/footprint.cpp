/// The geometry of a turned rectangle.
#include "engine/navigation/footprint.h"

namespace bedside {

Footprint::Footprint(Vec2 center, Vec2 size, float yaw)
    : center(center), half_size(glm::abs(size) / 2.f), right(Ground(Yaw(yaw) * kRight)) {}

// A 2 by 4 footprint turned by 90 degrees has a half_size of (1, 2) and gives (2, 1).
Vec2 Footprint::Extent() const {
  return glm::abs(right) * half_size.x + glm::abs(Vec2(right.y, right.x)) * half_size.y;
}

Vec2 Footprint::ToLocal(Vec2 point) const {
  return {glm::dot(point - center, right), glm::dot(point - center, Vec2(-right.y, right.x))};
}

bool Footprint::Contains(Vec2 point, float margin) const {
  return glm::all(glm::lessThanEqual(glm::abs(ToLocal(point)), half_size + margin));
}

// They touch unless one of the footprint's two axes, or the normal of the segment, separates them.
// A segment of no length has a zero normal, which leaves the same test as Contains.
bool Footprint::Crosses(Vec2 from, Vec2 to, float margin) const {
  const Vec2 middle = ToLocal((from + to) / 2.f), half = ToLocal(to) - middle, size = half_size + margin;
  const Vec2 normal(-half.y, half.x);
  return glm::all(glm::lessThanEqual(glm::abs(middle), size + glm::abs(half))) &&
         std::abs(glm::dot(middle, normal)) <= glm::dot(size, glm::abs(normal));
}

// Adds up the most that shift, size and turn can each move a corner. Corners are matched by the
// footprint's own axes, so a half turn counts as a full diagonal of swing.
bool Footprint::IsCloseTo(const Footprint& other, float tolerance) const {
  const float swing = glm::distance(right, other.right) * glm::length(half_size);
  return glm::distance(center, other.center) + glm::distance(half_size, other.half_size) + swing <= tolerance;
}

}  // namespace bedside
