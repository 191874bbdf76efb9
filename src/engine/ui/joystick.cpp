#include "engine/ui/joystick.h"

#include "engine/ui/canvas.h"
#include "engine/ui/touch.h"

namespace bedside::ui {

void Joystick::OnEnable() { Listen(FreeTouch(), &Joystick::Follow); }

void Joystick::Reset() {
  held_ = false;
  tilt_ = Vec2(0);
  if (base && base->IsAlive()) base->SetActive(false);
}

void Joystick::Follow(bool held, Vec2 pixel) {
  const std::optional<Vec2> thumb = FromPixels(ToClip(*this), pixel);
  if (!held || !thumb) return Reset();
  if (!std::exchange(held_, true)) centre_ = *thumb;

  // The base trails a thumb that leaves it, so turning round never takes a long drag back.
  const Vec2 pull = *thumb - centre_;
  const float length = glm::length(pull);
  if (length > kReach) centre_ = *thumb - pull * (kReach / length);
  tilt_ = length > kDeadZone * kReach ? (*thumb - centre_) / kReach : Vec2(0);

  if (!base || !knob) return;
  base->SetActive(true);
  base->object().SetLocalPosition(Vec3(centre_, 0));
  knob->object().SetLocalPosition(Vec3(*thumb - centre_, 0));
}

}  // namespace bedside::ui
