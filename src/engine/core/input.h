/// The one thumb and the screen it touches. Screen positions are pixels from the bottom left corner, Y up.
#pragma once

#include "engine/core/math.h"

namespace bedside {

class Input {
 public:
  static bool IsHeld() { return state_.held; }
  static bool WentDown() { return state_.held && !state_.was_held; }
  static bool WentUp() { return !state_.held && state_.was_held; }
  /// Where the thumb is, or where it was lifted.
  static Vec2 Position() { return state_.position; }

 private:
  friend class Application;
  struct State {
    bool held, was_held;
    Vec2 position;
  };
  static inline State state_{};
};

class Screen {
 public:
  static Vec2 Size() { return size_; }
  static float Width() { return size_.x; }
  static float Height() { return size_.y; }

 private:
  friend class Application;
  static inline Vec2 size_{540, 960};
};

}  // namespace bedside
