#include "game/economy/press_me.h"

namespace bedside {

void PressMeAnimationAD::OnEnable() {
  constexpr float kRestSeconds = 1.5f, kSwell = 1.1f;
  Object& button = object();
  tween::Kill(button);
  button.SetLocalScale(1);
  After(delay, [&button] {
    tween::Sequence()
        .AppendInterval(kRestSeconds)
        .Append(tween::Scale(button, kSwell, 0.2f).SetEase(Ease::OutQuart))
        .Append(tween::Scale(button, 1, 0.15f).SetEase(Ease::InQuad))
        .Append(tween::Scale(button, kSwell, 0.15f).SetEase(Ease::OutQuart))
        .Append(tween::Scale(button, 1, 0.25f).SetEase(Ease::InOutQuad))
        .SetLoops(Tween::kForever)
        .SetTarget(button);
  }).SetTarget(button);
}

}  // namespace bedside
