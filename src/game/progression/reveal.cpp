/*
 * Puts an object into its starting pose and leaves the rest to tweens, which run on after the
 * call.
 */
#include "game/progression/reveal.h"

namespace bedside {

void GrowPlate(Object& plate) {
  constexpr float kStartScale = 0.1f, kSeconds = 0.4f;
  plate.SetLocalScale(kStartScale);
  tween::Scale(plate, 1, kSeconds).SetEase(Ease::OutBack);
}

void JumpOut(Object& object, Vec3 from, float delay) {
  constexpr float kHeight = 1, kSeconds = 1;
  // Must be read before SetPosition moves the object away from it.
  const Vec3 place = object.Position();
  tween::PopIn(object).SetDelay(delay);
  object.SetPosition(from);
  tween::Jump(object, place, kHeight, 1, kSeconds).SetDelay(delay).SetEase(Ease::OutBack);
}

}  // namespace bedside
