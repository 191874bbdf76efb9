/// Rectangles on the ground: all that navigation knows of floors, walls and furniture.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace bedside {

/// On the ground plane a Vec2 is (x, z).
inline Vec2 Ground(Vec3 point) { return {point.x, point.z}; }

/// A level piece of floor. Pieces that touch or overlap are joined; where they overlap the highest counts.
struct NavFloor {
  Vec2 min{0}, max{0};
  float height = 0;
};

/// The ground that something stands on.
struct Footprint {
  Footprint(Vec2 center, Vec2 size, float yaw = 0);
  static Footprint Between(Vec2 min, Vec2 max) { return {(min + max) / 2.f, max - min}; }

  /// Half the size of the bounds along the world's axes.
  Vec2 Extent() const;
  // `margin` grows the footprint on every side.
  bool Contains(Vec2 point, float margin = 0) const;
  bool Crosses(Vec2 from, Vec2 to, float margin = 0) const;
  /// No corner is further than `tolerance` from where the other's is.
  bool IsCloseTo(const Footprint& other, float tolerance) const;

  Vec2 center, half_size;
  Vec2 right;  ///< Its own X axis.

 private:
  Vec2 ToLocal(Vec2 point) const;
};

/// What never changes on a floor. What comes and goes is a NavObstacle.
struct NavLayout {
  std::vector<NavFloor> floors = {};
  std::vector<Footprint> walls = {};
  /// How far the mesh keeps from walls and obstacles, in metres. A doorway needs twice this and 0.3 m more.
  float clearance = 0.3f;
};

}  // namespace bedside
