/// A player's thumb, for the bot and for tests: all it does is touch the screen. Call one of its moves each frame.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace bedside {

class Object;
namespace ui {
class Joystick;
}

class Thumb {
 public:
  /// Tilts the joystick towards a direction in the world, taking hold of it first if need be.
  void Steer(Vec3 direction);
  /// Steers `walker` along the way to `goal`. True, with the thumb lifted, once it is `within` metres of it.
  bool WalkTo(const Object& walker, Vec3 goal, float within = 0.25f);
  void Lift();
  /// Takes the next two or three frames to happen.
  void Tap(Vec2 pixel);

 private:
  void Touch(Vec2 pixel);
  void TakeHold();

  bool down_ = false;
  Vec2 position_{0};
  Ref<ui::Joystick> joystick_;
};

}  // namespace bedside
