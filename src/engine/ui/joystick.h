/// The floating joystick: it appears under a thumb that no other widget took, and trails after it.
#pragma once

#include "engine/ui/widget.h"

namespace bedside::ui {

/// Covers a screen canvas. Switch it off with SetEnabled(false); a thumb that stays down takes hold again afterwards.
class Joystick final : public Widget {
 public:
  static constexpr float kReach = 56;  ///< Units from the centre at full tilt.
  static constexpr float kDeadZone = 0.06f;

  Widget* base = nullptr;  ///< A child.
  Widget* knob = nullptr;  ///< A child of the base.

  /// From -1 to 1; right and up are positive.
  float Horizontal() const { return tilt_.x; }
  float Vertical() const { return tilt_.y; }
  Vec2 Direction() const { return tilt_; }
  /// Centres the stick and hides it.
  void Reset();

  void OnEnable() override;
  void OnDisable() override { Reset(); }

 private:
  void Follow(bool held, Vec2 pixel);

  bool held_ = false;
  Vec2 centre_{0}, tilt_{0};
};

}  // namespace bedside::ui
