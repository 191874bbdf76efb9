/// A fading ribbon along the way that its object has just come.
#pragma once

#include <deque>

#include "engine/core/math.h"
#include "engine/graphics/drawable.h"

namespace bedside {

class Trail : public Drawable<Trail> {
 public:
  struct Point {
    Vec3 position;
    double time;  ///< Game time at which the object was there.
  };

  float time = 1;  ///< Seconds that a point lasts; 0 leaves no trail.
  float width = 0.05f;
  Color color;

  /// The oldest first.
  const std::deque<Point>& points() const { return points_; }
  void Clear() { points_.clear(); }

  void OnLateFrame() override;
  void OnDisable() override;

 private:
  std::deque<Point> points_;
};

}  // namespace bedside
