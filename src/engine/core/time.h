/// The clocks. They advance only when the application is stepped.
#pragma once

#include <cstdint>

namespace bedside {

class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  /// The most that game time, at scale 1, and delayed calls advance in one frame.
  static constexpr float kMaxStep = 0.25f;

  /// Game seconds of this frame; inside a physics step, the fixed step.
  static float Delta() { return state_.delta; }
  /// Real seconds of this frame, not capped.
  static float UnscaledDelta() { return state_.unscaled_delta; }
  /// Game seconds since the application started.
  static double Now() { return state_.now; }
  /// Real seconds since the application started, pauses included.
  static double RealtimeSinceStartup() { return state_.realtime; }
  /// The device's clock, which the player can set: seconds since 1970.
  static double DeviceClock() { return state_.device_clock_at_start + state_.realtime; }
  static int64_t Frame() { return state_.frame; }

  static float Scale() { return state_.scale; }
  static void SetScale(float scale) { state_.scale = scale > 0 ? scale : 0; }

 private:
  friend class Application;
  struct State {
    float delta, unscaled_delta, scale;
    double now, realtime, device_clock_at_start;
    int64_t frame;
  };
  static inline State state_{};
};

}  // namespace bedside
