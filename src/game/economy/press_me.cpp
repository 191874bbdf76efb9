/*
 * Restarts the button's beat on each enabling; the wait targets the button, so tween::Kill also
 * cancels a beat still to come.
 */
#include "game/economy/press_me.h"

#include "game/hud/ui_animations.h"

namespace bedside {

void PressMeAnimationAD::OnEnable() {
  Object& button = object();
  tween::Kill(button);
  button.SetLocalScale(1);
  After(delay, [&button] { BeatForEver(button); }).SetTarget(button);
}

}  // namespace bedside
