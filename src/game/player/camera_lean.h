/// Leans the camera from the rig, so that a price plate an arrow points at near the doctor shows clear of the buttons
/// at the screen's sides rather than partly under them, and so that what the guide line leads to, its pads, plates and
/// arrow, and what a world arrow bobs over, show whole on the screen and clear of the HUD at any distance while they
/// are on it. It never leans so far that a pad near the doctor where what a waiting patient needs is to be had leaves
/// the screen or goes under the HUD, and it leans to bring one out from under the HUD, even while the camera is sent
/// off to show something.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace bedside {

class ArrowUIHelper;
class CameraHolder;
class IGuideLine;

class CameraLean final : public Component {
 public:
  CameraHolder* holder = nullptr;
  const IGuideLine* guide = nullptr;  ///< The doctor's guide line, handed in with him.
  const Object* doctor = nullptr;     ///< Whom the rig follows, when it does.

  void OnEnable() override;
  void OnLateFrame() override;

  /// How far the camera stands aside now, in metres along the rig's right and its forward.
  Vec2 Lean() const { return lean_; }
  /// Whether the camera stands where it leans to, near enough that nothing it leans for moves by a pixel more.
  bool Settled() const { return glm::distance(lean_, wanted_) < kSettled; }

 private:
  static constexpr float kSettled = 0.02f;

  /// The lean that would bring the nearest marked plate clear of the side buttons, or what the guide leads to clear of
  /// the HUD, whichever is nearer, as far as leaves the needs' pads near the doctor as they show; none while neither
  /// needs it.
  Vec2 Wanted();

  std::vector<ArrowUIHelper*> areas_;
  Vec3 rest_{0};
  bool rested_ = false;
  Vec2 lean_{0};
  bool holds_ = false;               ///< Whether the lean last wanted is for what the guide or an arrow leads to.
  const Object* heldFor_ = nullptr;  ///< Which that is.
  Vec3 rigAt_{0};                    ///< Where the rig stood at the last frame.
  Vec2 wantedBefore_{0};             ///< The lean wanted at the last frame.
  Vec2 wanted_{0};                   ///< The lean wanted now.
};

}  // namespace bedside
