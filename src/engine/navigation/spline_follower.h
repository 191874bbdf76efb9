/// Drives its object along a smooth curve, facing the way it goes.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bedside {

class SplineFollower final : public Component {
 public:
  /// The curve passes through these points of the world, two at least. The object stays put until it is first moved.
  explicit SplineFollower(const std::vector<Vec3>& points);

  bool follow = false;  ///< Moves by itself in every frame.
  float speed = 1;      ///< Metres a second, while it follows.
  /// Raised by the move that gets to the end, and not again until the follower has been back.
  Event<> on_end;

  void Move(float distance);
  /// How much of the path lies behind, 0 to 1.
  float Share() const { return distance_ / Length(); }
  /// Jumps, and raises nothing.
  void SetShare(float share);
  float Length() const { return samples_.back().distance; }
  Vec3 PositionAt(float share) const;
  /// Where the path passes nearest to a point.
  float ShareNearest(Vec3 point) const;

  void OnFrame() override;

 private:
  struct Sample {
    Vec3 position;
    float distance;
  };

  void SetDistance(float distance);

  std::vector<Sample> samples_;
  float distance_ = 0;
};

}  // namespace bedside
