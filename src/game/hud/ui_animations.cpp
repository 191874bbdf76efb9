/*
 * Builds the tweens on the object, or on the clock hand, when a component is created, enabled or
 * first framed, after which the tween engine runs them without any per-frame code here. Nearly all
 * loop for ever.
 */
#include "game/hud/ui_animations.h"

namespace bedside {
namespace {

void BackAndForth(Tween tween, Ease ease = Ease::InOutSine) {
  tween.SetEase(ease).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace

Tween BeatForEver(Object& object) {
  constexpr float kRestSeconds = 1.5f, kSwell = 1.1f;
  // One round lasts 1.5 + 0.2 + 0.15 + 0.15 + 0.25 = 2.25 seconds. The target ties the whole
  // sequence to the object, so that killing the object's tweens ends it.
  return tween::Sequence()
      .AppendInterval(kRestSeconds)
      .Append(tween::Scale(object, kSwell, 0.2f).SetEase(Ease::OutQuart))
      .Append(tween::Scale(object, 1, 0.15f).SetEase(Ease::InQuad))
      .Append(tween::Scale(object, kSwell, 0.15f).SetEase(Ease::OutQuart))
      .Append(tween::Scale(object, 1, 0.25f).SetEase(Ease::InOutQuad))
      .SetLoops(Tween::kForever)
      .SetTarget(object);
}

void PressMeAnimation::OnEnable() {
  constexpr const char* kSharedId = "1111";
  tween::Kill(object());
  // A beat cut short may have left the object swollen, and the new one should start from 1.
  object().SetLocalScale(1);
  // Ends the beat of whichever object was enabled before; this must come before the new beat takes
  // the same id.
  tween::KillId(kSharedId);
  BeatForEver(object()).SetId(kSharedId);
}

void Breathing::OnCreate() { BackAndForth(tween::Scale(object(), scale_, seconds_)); }

void TimerRotationHelper::OnFirstFrame() {
  constexpr float kRestSeconds = 0.5f, kTurnSeconds = 0.5f, kOvershoot = 2;
  // A lap takes 4 x (0.5 + 0.5) = 4 seconds and ends at 360 degrees, which looks the same as the
  // zero set here for the next.
  Tween lap = tween::Sequence().AppendCallback([hand = clockArrow] { hand->SetLocalRotation(kNoRotation); });
  for (const float degrees : {90.f, 180.f, 270.f, 360.f}) {
    lap.AppendInterval(kRestSeconds)
        .Append(tween::LocalRotate(*clockArrow, Vec3(0, 0, degrees), kTurnSeconds).SetEase(Ease::OutBack, kOvershoot));
  }
  lap.SetLoops(Tween::kForever).SetTarget(*clockArrow);
}

void FloatingAnimation::OnCreate() {
  constexpr float kStartScale = 0.5f, kGrowSeconds = 0.5f;
  object().SetLocalScale(kStartScale);
  tween::Scale(object(), 1, kGrowSeconds).SetEase(Ease::OutBack);
  BackAndForth(tween::LocalMove(object(), object().LocalPosition() + m_MovePosition, m_MoveTime), m_MoveEase);
}

}  // namespace bedside
