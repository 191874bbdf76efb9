/*
 * Takes a chore from its offer to its reward. ActivateLabel borrows a label and switches on the
 * guidance and the collider; timed calls to UnboxTimer or CleanTimer then feed Work, which fills
 * the bar and reports completion once. The box or pile answers that by giving XP, revealing its
 * objects and announcing the next areas. ShowDone brings about the finished state without XP or
 * animation.
 */
#include "game/progression/chores.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider.h"
#include "game/audio/sounds.h"
#include "game/effects/drop_in.h"
#include "game/foundation/haptic_feedback.h"
#include "game/hud/arrow.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"
#include "game/progression/reveal.h"

namespace bedside {
namespace {

/// Between one revealed object and the next.
constexpr float kRevealInterval = 0.1f;
constexpr float kSlowestShake = 1.5f;

}  // namespace

void Chore::OnCreate() {
  // Stays off until ActivateLabel, so the collider is enabled only while the chore is on offer.
  object().Get<Collider>()->SetEnabled(false);
  ProgressionStep::OnCreate();
}

void Chore::ActivateLabel() {
  // A label already held means that the guidance was shown before; a second call would reset the
  // work in progress.
  if (m_Label || IsUnlcokedArea()) return;
  m_Label = LabelManager::Instance()->ReturnLabel(m_LabelEnum);
  m_Label->LabelActivation(*m_LabelPosition);
  ResetWork();
  m_Arrow->object().SetActive(true);
  m_TutorialUiArrow->SetActive(true);
  object().Get<Collider>()->SetEnabled(true);
}

bool Chore::Work(float step, float seconds) {
  if (!IsWaiting()) return false;
  // The time is tested before the step is added, so finishing takes one call more than filling the
  // bar. With 1 second needed and steps of 0.4, three calls bring the time to 1.2 and the fourth
  // completes the work.
  if (time < seconds) {
    time += step;
    m_Label->object().Get<UIBarTimer>()->IncreaseTimerFillAmount(time / seconds);
    return false;
  }
  MarkDone();
  HideGuidance();
  HapticFeedback::Emit();
  PlayParticles("puff", object().Position());
  return true;
}

void Chore::ResetWork() {
  time = 0;
  if (m_Label) m_Label->object().Get<UIBarTimer>()->ResetFillAmountImage();
}

void Chore::HideGuidance() {
  // Without a label the guidance was never shown, as can happen when ShowDone is called on a chore
  // that was not offered.
  if (!m_Label) return;
  object().Get<Collider>()->SetEnabled(false);
  m_DustParticals->Stop();
  m_TutorialUiArrow->SetActive(false);
  m_Arrow->DisableArrow();
  m_Label->DisableLabel();
}

void Chore::ShowDone() {
  HideGuidance();
  object().SetActive(false);
  if (m_DiactivateUnlockObjectAtStart) return;
  for (Object* revealed : m_UnlockObject) revealed->SetActive(true);
}

void Box::OnCreate() {
  Chore::OnCreate();
  // A box that drops in is hidden until its offer.
  if (m_ActivateObjectAnimation && !IsOnOffer()) object().SetActive(false);
}

void Box::Offer(int, bool) {
  if (!m_ActivateObjectAnimation) return ActivateLabel();
  // The label and collider wait for the landing, so work cannot begin in mid-air.
  DropIn(object()).OnComplete([this] { ActivateLabel(); });
}

void Box::ActivateUnboxing() {
  if (!IsWaiting()) return;
  m_Animator->SetBool(m_AnimationTriggerName, true);
  m_DustParticals->Play();
  The::Sounds->boxShake.Play3D(object().Position());
}

bool Box::UnboxTimer(float step) {
  const bool opened = Work(step, m_UnboxingTime);
  // The shaking quickens with progress: halfway through, the speed is 0.5 + 1.5 = 2.
  m_Animator->speed = time / m_UnboxingTime + kSlowestShake;
  if (opened) ActivateObject();
  return opened;
}

void Box::ResetUnBoxing() {
  ResetWork();
  m_Animator->speed = 1;
}

void Box::DisableUnboxing() {
  m_Animator->SetBool(m_AnimationTriggerName, false);
  m_DustParticals->Stop();
}

void Box::ActivateObject() {
  constexpr float kLidHeight = 0.3f;
  m_GiveXp(object());
  m_IncreaseXPPlayerCount();
  m_DisableObject();
  The::Sounds->unlockItem.Play3D(object().Position());
  // The delay grows with each object, so they leave the box at 0, 0.1, 0.2 seconds and so on.
  for (float delay = 0; Object * held : m_UnlockObject) {
    JumpOut(*held, object().Position() + kUp * kLidHeight, delay);
    delay += kRevealInterval;
  }
  object().SetActive(false);
  m_UnlockSecondPurchareAreas(false);
}

void Box::ShowDone() {
  // Raised here too, so listeners see the same event whether the box was opened just now or
  // earlier.
  m_DisableObject();
  Chore::ShowDone();
}

void TrashInRooms::ActivateCleaning() {
  m_DustParticals->Play();
  The::Sounds->sweep.Play3D(object().Position());
}

bool TrashInRooms::CleanTimer(float step) {
  // Everything below runs only on the call that completes the work, so the XP is given once.
  if (!Work(step, m_CleaningTime)) return false;
  m_GiveXp(object());
  m_IncreaseXPPlayerCount();
  PlayParticles("sparkle", object().Position());
  tween::PopOut(object());
  for (float delay = 0; Object * revealed : m_UnlockObject) {
    DropIn(*revealed, {.startScale = 0, .delay = delay, .fallsWhileGrowing = true});
    delay += kRevealInterval;
  }
  m_UnlockSecondPurchareAreas(false);
  return true;
}

void TrashInRooms::DisableCleaning() { m_DustParticals->Stop(); }

}  // namespace bedside
