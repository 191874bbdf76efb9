/*
 * Runs the doctor as a small state machine: each frame the state decides whether the joystick
 * drives his own walk, drives the stretcher, or does neither, and the late frame then places the
 * camera. Taking and leaving a stretcher switch the state, his agent, the guide line and what he
 * carries together. Upgrades and boosts arrive as events and end in the same two helpers, one for
 * speed and one for the animation set, which read the current state and flags, so these must be
 * set first.
 */
#include "game/player/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/joystick.h"
#include "game/foundation/ad_placements.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/upgrade_controller.h"
#include "game/items/medicine_holder.h"
#include "game/items/special_upgrades.h"
#include "game/player/camera_holder.h"
#include "game/player/clean_bed.h"
#include "game/player/client_service.h"
#include "game/player/collect_money.h"
#include "game/player/mover.h"
#include "game/player/pushable.h"

namespace bedside {
namespace {

constexpr int kStretcherSpeed = 5;
constexpr int kBoostedSpeed = 6;
constexpr float kGuideHandOverDelay = 0.05f;

}  // namespace

void PlayerController::OnEnable() {
  Listen(UpgradeController::Instance()->OnUpgradeLevelUp, &PlayerController::CheckForUpgrades);
  Listen(SpetcialUpgrades::Instance()->m_ActivateSpetcialUpgrade, &PlayerController::ActivateSpetcialUpgrade);
  Listen(SpetcialUpgrades::Instance()->m_DefaultUpgrade, &PlayerController::DisableSpetcialUpgrade);
  Listen(m_DisableCharacterTutorial, &PlayerController::DisableObjectTutorial);
  Listen(m_EnableCharacterTutorial, &PlayerController::EnableObject);
  Listen(m_DisableMovement, &PlayerController::DisableMovement);
  Listen(m_EnableMovement, &PlayerController::EnableMovement);
}

void PlayerController::OnFrame() {
  AfkInterstitialController();
  if (m_ControllStates == ControlllStates::DoctorControll) {
    Walk();
  } else if (IsPushingStretcher()) {
    PushStretcher();
  }
}

void PlayerController::OnLateFrame() {
  if (m_FollowCamera || m_ControllStates == ControlllStates::Tutorial) return;
  m_CameraHolder->FollowPlayer(IsPushingStretcher() ? m_MedicalStretcherController->Agent().object() : object());
}

void PlayerController::Walk() {
  if (Input::WentDown()) GameManager::Instance()->DisableTutorial();
  if (!Input::IsHeld()) return m_Mover->CancelMove();
  m_Mover->SetMoveDirection(m_FloytingJoystick->Horizontal(), m_FloytingJoystick->Vertical());
}

void PlayerController::PushStretcher() {
  if (Input::IsHeld()) {
    const Vec2 tilt = m_FloytingJoystick->Direction();
    m_Mover->AnimationTransitionMove({tilt.x, 0, tilt.y});
    m_MedicalStretcherController->MedicalStrecherController(tilt.x, tilt.y,
                                                            m_UsingSpetcialMovement ? kBoostedSpeed : kStretcherSpeed);
    return;
  }
  m_Mover->CancelMove();
  // Once the push stops he is set upright, keeping only his yaw. The test skips the write when he
  // has no tilt.
  const Quat rotation = object().Rotation();
  if (rotation.x != 0 || rotation.z != 0) object().SetRotation(Yaw(EulerAngles(rotation).y));
}

void PlayerController::AfkInterstitialController() {
  if (Input::IsHeld()) {
    m_NoActionTimer = 0;
    m_NoActionInterstitialActivated = false;
    return;
  }
  if (m_NoActionInterstitialActivated) return;
  m_NoActionTimer += Time::Delta();
  // Where the level does not allow the ad yet, the timer stays past its limit, so the ad comes on
  // the first idle frame that does. The flag then allows no second one until the next touch.
  if (m_NoActionTimer < static_cast<float>(Config().AfkInterstitialShowTime)) return;
  if (!GameManager::Instance()->IsInterstitialAvalableByLevel()) return;
  m_NoActionInterstitialActivated = true;
  GameManager::m_IntersticialActivation(AdPlacements::AD_INTERSTITIAL_AFK);
}

void PlayerController::ShowPlace(const Object& place, float seconds) {
  DisableMovement();
  // Flight out, wait and flight back are chained by callbacks, and movement returns only when the
  // last of them completes.
  m_CameraHolder->CameraMoveAnimationToPosition(place).OnComplete([this, seconds] {
    // Real time, as a pause in between would otherwise hold the player's thumb still.
    After(seconds, [this] { m_CameraHolder->CameraBackToPlayer().OnComplete([this] { EnableMovement(); }); });
  });
}

void PlayerController::EnableMovement() {
  m_FollowCamera = false;
  m_FloytingJoystick->SetEnabled(true);
}

// This is a single flag and not a count: one EnableMovement ends the hold, however many calls
// began it.
void PlayerController::DisableMovement() {
  m_FollowCamera = true;
  m_FloytingJoystick->SetEnabled(false);
}

void PlayerController::ActivateMedicalStretcherController(IPushable& stretcher) {
  m_MedicalStretcherController = &stretcher;
  m_NavMeshAgent->SetEnabled(false);
  stretcher.ActivateMedicalController(object());
  // Set before SetAnimation, which picks the pushing set by this state.
  m_ControllStates = ControlllStates::MedicalStretcher;
  SetAnimation();
  m_MedicineHolder->object().SetActive(false);
  After(kGuideHandOverDelay, [this] {
    // He may have let go within the delay, and the stretcher pointer is then null.
    if (IsPushingStretcher()) m_DrawPath->SetNavMesh(m_MedicalStretcherController->Agent());
  });
}

void PlayerController::ActivateDoctorController() {
  object().SetParent(nullptr);
  m_ControllStates = ControlllStates::DoctorControll;
  // The pointer is cleared before the stretcher is told, so nothing that this call sets off finds
  // it still held. It is null if he was not pushing, and the rest then simply restores his walking
  // state.
  if (IPushable* stretcher = std::exchange(m_MedicalStretcherController, nullptr))
    stretcher->DisableMedicalController();
  m_NavMeshAgent->SetEnabled(true);
  SetAnimation();
  m_DrawPath->SetNavMesh(*m_NavMeshAgent);
  m_MedicineHolder->object().SetActive(true);
}

void PlayerController::DisableObjectTutorial() {
  m_MeshObject->SetActive(false);
  m_NavMeshAgent->SetEnabled(false);
  // In this state OnFrame neither walks nor pushes, and the camera is left where it is.
  m_ControllStates = ControlllStates::Tutorial;
}

void PlayerController::EnableObject(const Object& spawnPoint) {
  // He is moved while his agent is still off, so that it comes on at the new place.
  object().SetPosition(spawnPoint.Position());
  m_SpawnParticals->Play();
  m_NavMeshAgent->SetEnabled(true);
  m_MeshObject->SetActive(true);
  m_ControllStates = ControlllStates::DoctorControll;
}

void PlayerController::CheckForUpgrades() {
  using enum UpgradesDatabase::UpgradeType;
  // Whichever upgrade levelled up, all the global ones are applied again, which also lets the
  // first frame use this method to restore them.
  for (const auto* info : UpgradeController::Instance()->GetUpgradeInfos(UpgradeController::Scope::GLOBAL)) {
    const float value = info->AppliedValue();
    switch (info->upgradeData.upgradeType) {
      case INCREASE_CARRY_CAPACITY: m_MedicineHolder->SetMaxMedicineCapacity(static_cast<int>(value)); break;
      case INCREASE_WALKSPEED:
        // Kept apart from the speed in use, so that an upgrade bought during a boost is not lost:
        // with 4.5 stored he still walks at 6, and drops to 4.5 when the boost ends.
        m_MovingSpeed = value;
        ApplySpeed();
        break;
      case INCREASE_WORK_SPEED: object().Get<ClientService>()->SetWorkingSpeed(value); break;
      case INCREASE_CLEAN_SPEED: object().Get<CleanBed>()->SetCleaningSpeed(value); break;
      case INCREASE_MONEY_COLLECTRADIUS: m_CollectMoney->IncreaseCollectMoneyRadius(value); break;
      default: break;
    }
  }
}

void PlayerController::ActivateSpetcialUpgrade(const SpetcialUpgrade& upgrade) {
  if (!upgrade.IsMovement()) return;
  // A boost without a set of its own for some activity leaves the present one in place.
  const auto replace = [](const OverrideSet*& set, const OverrideSet* with) { set = with ? with : set; };
  replace(m_AnimatorSets.m_PuchMedicalStretcherAnim, upgrade.m_PuchMedicalStretcialSpetcialAnim);
  replace(m_AnimatorSets.m_DefaultAnim, upgrade.m_DefaultSpetcialAnim);
  replace(m_AnimatorSets.m_MedicineHoldAnim, upgrade.m_HoldMedicineSpetcialAnim);
  m_UsingSpetcialMovement = true;
  ApplySpeed();
  SetAnimation();
}

void PlayerController::DisableSpetcialUpgrade(const SpetcialUpgrade& upgrade) {
  if (!upgrade.IsMovement()) return;
  // Back to the sets copied in OnCreate, before any boost could replace them.
  m_AnimatorSets = defaultSets_;
  m_UsingSpetcialMovement = false;
  ApplySpeed();
  SetAnimation();
}

// The boost replaces the upgraded speed and is not added to it.
void PlayerController::ApplySpeed() { m_Mover->SetWalkspeed(m_UsingSpetcialMovement ? kBoostedSpeed : m_MovingSpeed); }

void PlayerController::SetAnimation() {
  // Pushing comes before carrying, as his stack is hidden but may not be empty while he pushes.
  if (IsPushingStretcher()) return m_Animator->SetOverrides(m_AnimatorSets.m_PuchMedicalStretcherAnim);
  m_Animator->SetOverrides(m_MedicineHolder->IsEmpty() ? m_AnimatorSets.m_DefaultAnim
                                                       : m_AnimatorSets.m_MedicineHoldAnim);
}

bool PlayerTutorial::PlayerHaveThisMedicine(MedicineType type) const {
  return m_MedicineHolder->IsHolderHaveThisMedicine(type);
}

// The agent stands in for the state here: taking a stretcher and hiding for the intro both switch
// it off, and letting go and getting out switch it on again.
bool PlayerTutorial::IsNavMeshDisable() const { return !m_NavMeshAgent->IsEnabled(); }

}  // namespace bedside
