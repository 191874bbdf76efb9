/*
 * Plays the opening as a chain of events. Activating the tutorial starts the taxi, the key and the
 * locks; the taxi stops on its route, pans the camera to the spawn point and announces the
 * character, which in turn makes the lock's spot appear. When the doctor touches the lock with an
 * active key, the key flies over and sets off the unlock animation. The lock's closing step gives
 * the door back its collider and raises `opened`.
 */
#include "game/guidance/intro.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/navigation/spline_follower.h"
#include "engine/physics/collider.h"
#include "game/audio/sounds.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/player/camera_holder.h"
#include "game/player/player_controller.h"
#include "game/progression/chores.h"
#include "game/progression/key.h"

namespace bedside {
namespace {

constexpr float kBrakeSeconds = 0.3f;
constexpr float kPanSeconds = 1;
constexpr float kWaitAtKerbSeconds = 1.5f;
// DriveTo goes on while the share is at or below its target, so a target of 1 would need a share
// beyond the whole route.
constexpr float kEndOfRoute = 0.99f;

}  // namespace

void Taxi::OnCreate() {
  m_CameraHolder = Find<CameraHolder>();
  m_CameraHolder->object().SetPosition(Flat(object().Position()));
}

void Taxi::OnLateFrame() {
  if (m_FollowCamera) m_CameraHolder->FollowPlayer(object());
}

void Taxi::TaxiMovementActivation() {
  PlayerController::m_DisableCharacterTutorial();
  object().SetActive(true);
  StartRoutine(Drive());
}

Routine Taxi::Drive() {
  co_await DriveTo(m_PlayerSpawnPosition);
  // Must be off before the pan, or OnLateFrame would pull the camera back to the taxi every frame.
  // It stays off, so the taxi leaves alone.
  m_FollowCamera = false;
  co_await Seconds(kBrakeSeconds);
  Object& rig = m_CameraHolder->object();
  tween::Move(rig, Flat(m_PlayerSpawnTransform->Position()) + kUp * rig.Position().y, kPanSeconds)
      .SetEase(Ease::InOutSine)
      .OnComplete([this] {
        GameManager::m_ShowJoystickHint();
        PlayerController::m_EnableCharacterTutorial(*m_PlayerSpawnTransform);
      });
  // The pan runs alongside this wait: the character is announced 0.3 + 1 = 1.3 s after the stop,
  // and the taxi pulls away at 0.3 + 1.5 = 1.8 s.
  co_await Seconds(kWaitAtKerbSeconds);
  co_await DriveTo(kEndOfRoute);
  object().SetActive(false);
}

// Frame by frame, as the camera follows it: in physics steps it would judder.
Routine Taxi::DriveTo(float share) {
  while (m_SplineFollower->Share() <= share) {
    m_SplineFollower->Move(m_MovingSpeed * Time::Delta());
    co_await NextFrame();
  }
}

void TutorialManager::OnEnable() {
  Listen(GameManager::Instance()->m_ActivateTutorial, &TutorialManager::TutorialActivation);
}

void TutorialManager::TutorialActivation() {
  m_Taxi->TaxiMovementActivation();
  m_Key->ActivateKeyAtTutorial();
  m_DoorLock->SetActive(true);
  m_MapLock->SetActive(true);
}

void TutorialLock::OnEnable() {
  Listen(PlayerController::m_EnableCharacterTutorial, [this](const Object&) { ActivateLockSpot(); });
}

void TutorialLock::ActivateLockSpot() {
  m_ActivateLockSpot->SetActive(true);
  m_DoorCollider->SetEnabled(false);
}

void TutorialLock::ActivateRugPlane() {
  m_RugPlane->ActivateRugPlane();
  After(Key::kPadFlashSeconds, [this] { DiActivateRugPlane(); });
}

void TutorialLock::DiActivateRugPlane() { m_RugPlane->DiActivateRugPlane(); }

void TutorialLock::ActivateUnlock() {
  // A second arrival of the key must not trigger the clip and the sound again.
  if (std::exchange(m_Activated, true)) return;
  m_Animator->SetTrigger("Unlock");
  The::Sounds->useKey.Play();
}

void TutorialLock::UnlockParticalsSpawn() { PlayParticles("confetti", m_UnlockParticalSpawnPosition->Position()); }

void TutorialLock::DisableTutorialLock() {
  m_DoorCollider->SetEnabled(true);
  object().SetActive(false);
  m_lock->SetActive(false);
  for (Box* box : m_BoxList) box->ActivateLabel();
  // Raised last, so listeners find the door working and the labels shown.
  opened();
}

void UnlockTutorialLock::OnTriggerStay(Collider& other) {
  if (!m_Key->IsKeyActivate() || !other.HasTag(tags::kIntroLock)) return;
  TutorialLock& lock = *other.Get<TutorialLock>();
  lock.ActivateRugPlane();
  m_Key->FlyTo(lock.ReturnKey(), [&lock] { lock.ActivateUnlock(); });
}

}  // namespace bedside
