/// The exact overlap tests.
#include "engine/physics/volume.h"

namespace bedside {
namespace {

/// Finds a point of a 2 m segment to well under a millimetre.
constexpr int kSearchSteps = 14;

/// Half the length of the volume's shadow on an axis, its radius aside.
float Shadow(const Volume& volume, Vec3 axis) { return glm::dot(glm::abs(axis * volume.axes), volume.half_size); }

bool BoxesOverlap(const Volume& a, const Volume& b) {
  const auto separates = [&](Vec3 axis) {
    constexpr float kRounding = 1e-5f;  // The cross product of parallel edges is noise.
    return std::abs(glm::dot(b.center - a.center, axis)) > Shadow(a, axis) + Shadow(b, axis) + kRounding;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

/// A segment is a box with no width, so `other` may be of any shape. The distance to it is convex along the segment
/// of `round`, which lets its slope steer a bisection to the nearest point.
bool RoundOverlaps(const Volume& round, const Volume& other) {
  const Vec3 center = (round.center - other.center) * other.axes;
  const Vec3 half_segment = (round.axes[1] * round.half_size.y) * other.axes;
  const float reach = round.radius + other.radius;
  float along = 0, stride = 0.5f;
  for (int step = round.half_size.y > 0 ? kSearchSteps : 1; step > 0; --step, stride /= 2) {
    const Vec3 point = center + half_segment * along;
    const Vec3 gap = point - glm::clamp(point, -other.half_size, other.half_size);
    if (glm::dot(gap, gap) <= reach * reach) return true;
    along += glm::dot(gap, half_segment) > 0 ? -stride : stride;
  }
  return false;
}

}  // namespace

Volume Volume::Box(Vec3 center, Vec3 half_size, Quat rotation) {
  return {true, center, glm::mat3_cast(rotation), glm::abs(half_size), 0};
}

Volume Volume::Sphere(Vec3 center, float radius) { return {false, center, glm::mat3(1), Vec3(0), radius}; }

Volume Volume::Capsule(Vec3 center, float radius, float height, Quat rotation) {
  return {false, center, glm::mat3_cast(rotation), {0, std::max(height / 2 - radius, 0.f), 0}, radius};
}

Vec3 Volume::Extent() const {
  return glm::abs(axes[0]) * half_size.x + glm::abs(axes[1]) * half_size.y + glm::abs(axes[2]) * half_size.z + radius;
}

bool Volume::IsEmpty() const {
  constexpr float kNothing = 1e-4f;
  return half_size.x + half_size.y + half_size.z + radius < kNothing;
}

bool Overlap(const Volume& a, const Volume& b) {
  if (a.IsEmpty() || b.IsEmpty()) return false;
  if (glm::any(glm::greaterThan(glm::abs(a.center - b.center), a.Extent() + b.Extent()))) return false;
  if (a.is_box && b.is_box) return BoxesOverlap(a, b);
  return a.is_box ? RoundOverlaps(b, a) : RoundOverlaps(a, b);
}

}  // namespace bedside
