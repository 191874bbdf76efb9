/// Boxes, spheres and capsules in the world, and whether two of them overlap.
#pragma once

#include "engine/core/math.h"

namespace bedside {

/// A box, or all that lies within `radius` of a segment along the local Y axis; a sphere's segment has no length.
struct Volume {
  static Volume Box(Vec3 center, Vec3 half_size, Quat rotation = kNoRotation);
  static Volume Sphere(Vec3 center, float radius);
  /// `height` includes the caps.
  static Volume Capsule(Vec3 center, float radius, float height, Quat rotation = kNoRotation);

  /// Half the size of the bounds along the world's axes.
  Vec3 Extent() const;
  /// Shrunk to a point, it touches nothing.
  bool IsEmpty() const;

  bool is_box = false;
  Vec3 center{0};
  glm::mat3 axes{1};
  Vec3 half_size{0};
  float radius = 0;
};

bool Overlap(const Volume& a, const Volume& b);

}  // namespace bedside
