/*
 * Triggers a cabinet's opening animation, and keeps two endless tweens running on an effect's
 * object while it is enabled.
 */
#include "game/rooms/room_props.h"

#include "engine/animation/animator.h"
#include "engine/model/model.h"

namespace bedside {

void Cabinet::OpenCabinet() { m_Animator->SetTrigger("Open"); }

void DeaseasEffect::OnEnable() {
  constexpr float kPulseSeconds = 1, kFadeDelay = 0.5f;
  object().SetLocalScale(0);
  tween::Scale(object(), scale + m_ScaleAdd, kPulseSeconds).SetEase(Ease::OutSine).SetLoops(Tween::kForever);
  float& alpha = object().Get<Model>()->tint.a;
  alpha = 1;
  tween::To(object(), alpha, 0, kPulseSeconds).SetDelay(kFadeDelay).SetLoops(Tween::kForever);
}

// Ends both loops at once, since both were started on this object.
void DeaseasEffect::OnDisable() { tween::Kill(object()); }

}  // namespace bedside
