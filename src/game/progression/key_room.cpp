/*
 * Runs the locked door from its offer to its opening. The arriving key calls UnlockArea, which
 * marks the step done and starts the lock's clip; the clip's event leads to ActivateAnimation and
 * on to ShowDone, which clears the pad and raises the events. ChangePlayerPosition reads the
 * restored result to place the player.
 */
#include "game/progression/key_room.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/navigation/nav_agent.h"
#include "game/audio/sounds.h"
#include "game/hud/arrow.h"
#include "game/items/rug_plane.h"
#include "game/progression/area_lock.h"
#include "game/progression/key.h"

namespace bedside {

void UnlockRoom::OnFirstFrame() {
  if (!IsOnOffer() && !m_IsAreaUnlock) object().SetActive(false);
}

void UnlockRoom::Offer(int, bool) {
  object().SetActive(true);
  HideLockSpot();
  m_TutorialArrow->object().SetActive(true);
}

void UnlockRoom::DiActivatePurchare() {
  WithdrawOffer();
  object().SetActive(false);
}

void UnlockRoom::HideLockSpot() {
  m_ActivateLockUp->object().SetActive(false);
  m_ActivateLockUp->DisableLabel();
}

void UnlockRoom::ActivateRugPlane() {
  m_RugPlane->ActivateRugPlane();
  m_TutorialArrow->DisableArrow();
  After(Key::kPadFlashSeconds, [this] { DiActivateRugPlane(); });
}

void UnlockRoom::DiActivateRugPlane() { m_RugPlane->DiActivateRugPlane(); }

void UnlockRoom::UnlockArea() {
  // A door that is already open, or one without a lock object, ignores the key.
  if (IsUnlcokedArea() || !m_Unlock_Lock) return;
  MarkDone();
  m_Animator->SetTrigger("Unlock");
}

void UnlockRoom::ActivateAnimation() {
  // ShowDone switches off this object's parent, which would take the particles with it if they
  // stayed below it.
  m_UnlockParticals->object().SetParent(nullptr);
  m_UnlockParticals->Play();
  ShowDone();
}

void UnlockRoom::ShowDone() {
  HideLockSpot();
  object().Parent()->SetActive(false);
  m_DisableEvent();
  m_ActivationEvent();
  m_DisableObjectComponents();
  m_UnlockSecondPurchareAreas(true);
}

void UnlockRoomEventAnim::ActivateUnlock() {
  m_UnlockRoom->ActivateAnimation();
  The::Sounds->useKey.Play();
}

void ChangePlayerPosition::OnFirstFrame() {
  // The saved state must be restored before the next line asks whether the room is open.
  m_UnlockRoom->ActivateRestoreData();
  if (m_UnlockRoom->IsUnlcokedArea()) m_NavMeshAgent->Warp(m_TransformPosition->Position());
}

}  // namespace bedside
