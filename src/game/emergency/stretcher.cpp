/*
 * Carries a stretcher through its life: it opens for pick-up, takes a pusher onto its handle, is
 * steered, lets go, and at last shrinks away into the pool. Grip and DisableMedicalController are
 * the two ends of a push, and pusher_ between them switches on the per-frame work that leans the
 * wheels and keeps the looks out of walls. m_HealthStage decides whether the way leads to a slot
 * or a bed. The spawner hands out inactive stretchers of the right type before it builds new ones.
 */
#include "game/emergency/stretcher.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "game/emergency/first_aid.h"
#include "game/hud/label.h"
#include "game/hud/label_manager.h"
#include "game/patients/activity_spot.h"
#include "game/player/mover.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/empty_bed.h"
#include "game/staff/first_of.h"

namespace bedside {
namespace {

constexpr Vec3 kHandle{0, 0, -MedicalStretcherController::kHandleReach};
constexpr float kGripSeconds = 0.35f;

}  // namespace

const Object* MedicalStretcherController::Destination() const {
  const Object* nearest = nullptr;
  const auto consider = [&](const Object& place) {
    // Strictly nearer, so of two equally distant places the first one listed stays.
    if (!nearest || Distance(object(), place) < Distance(object(), *nearest)) nearest = &place;
  };
  if (m_HealthStage.m_Health) {
    const PatientBedManager& beds = *PatientBedManager::Instance();
    const ActivitiesObjectEnum kind = m_HealthStage.m_BedRequirement;
    for (const EmptyBed* bed : beds.BedsFor(kind)) {
      const bool fits = bed->ReturnPacientActivitie().ReturnObjectTypeName() == kind;
      // The same conditions under which FindEmptyBad runs its timer, so the doctor is not led to a
      // bed that would refuse him.
      if (fits && bed->IsEmpty() && bed->m_CanPlayerUseBed) consider(*bed->ReturnMovePosition());
    }
  } else {
    for (const DiagnozeEmptyArea* slot : DiagnozeZoneManager::Instance()->m_DiagnozeListArea) {
      if (slot->Takes(m_HealthStage.m_MedicalStretcherType)) consider(*slot->m_MedicalStretcherMovePosition);
    }
  }
  return nearest;
}

void MedicalStretcherController::ActivatePickUpPositionAfterDiagnoze(ActivitiesObjectEnum bedKind) {
  if (m_EmptyBadLabel) m_EmptyBadLabel->DisableLabel();
  // The stage is complete before the pick-up opens, so whoever takes the stretcher already finds
  // the bed kind in it.
  m_HealthStage.m_BedRequirement = bedKind;
  m_HealthStage.m_Health = true;
  ActivatePickUpPosition();
}

void MedicalStretcherController::ActivateEmptyBadLabel() {
  // Taken on first use and then kept for later rounds.
  if (!m_EmptyBadLabel) m_EmptyBadLabel = &TakeHiddenLabel(m_LabelEnum);
  m_EmptyBadLabel->LabelActivation(*m_EmptyBadLabelPosition);
}

void MedicalStretcherController::DisableEmergencySiren() {
  constexpr float kSeconds = 0.15f;
  tween::PopOut(*m_EmergencySiren, kSeconds);
}

void MedicalStretcherController::Park() { m_NavMeshObstacle->SetEnabled(true); }

void MedicalStretcherController::Grip(Object& pusher, Pusher who) {
  pusher_ = who;
  m_Doctor = &pusher;
  // Starts from the present heading; otherwise the first frame would take the whole difference
  // from the last push for a turn.
  lastYaw_ = EulerAngles(object().Rotation()).y;
  DisablePickUpPosition();
  // The obstacle goes off before the agent goes on, so the stretcher never has both at once.
  m_NavMeshObstacle->SetEnabled(false);
  m_NavMeshAgent->speed = 0;
  m_NavMeshAgent->SetEnabled(true);
  // The exchange forgets the slot, so it is freed only once.
  if (DiagnozeEmptyArea* slot = std::exchange(m_HealthStage.m_DiagnozeEmptyZone, nullptr)) {
    slot->ActivateEmptyDiagnozeZone();
    // A patient who still needs first aid will want the slot back.
    slot->SetZoneState(m_HealthStage.m_Health);
  }

  tween::Kill(pusher);
  // The body may still be sliding back from the last push, which would work against
  // KeepOutOfWalls.
  tween::Kill(*m_Body);
  pusher.SetParent(m_DoctorPosition);
  tween::LocalMove(pusher, Vec3(0), kGripSeconds);
  // Both tweens last equally long, so this one stands for the whole grip in IsGripping.
  gripping_ = tween::LocalRotate(pusher, kNoRotation, kGripSeconds);
}

void MedicalStretcherController::DisableMedicalController() {
  pusher_ = Pusher::Nobody;
  m_NavMeshAgent->SetEnabled(false);
  m_Animator->SetBool("Lefth", false);
  m_Animator->SetBool("Right", false);
  if (Object* pusher = std::exchange(m_Doctor, nullptr)) {
    // A grip tween still running aims at local zero, which without a parent would be the world's
    // origin.
    tween::Kill(*pusher);
    pusher->SetParent(nullptr);
    // On the stretcher's side of every wall, wherever the handle has swung to.
    const Vec3 middle = object().Position();
    pusher->SetPosition(Navigation::Mesh().Slide(middle, Flat(pusher->Position() - middle)));
  }
  // Only after the pusher is off the handle, or he would be carried along with it.
  m_DoctorPosition->SetLocalPosition(kHandle);
  tween::LocalMove(*m_Body, Vec3(0), kGripSeconds);
}

void MedicalStretcherController::MedicalStrecherController(float horizontal, float vertical, int speed) {
  m_Mover->SetWalkspeed(static_cast<float>(speed));
  m_Mover->SetMoveDirection(horizontal, vertical);
}

void MedicalStretcherController::OnLateFrame() {
  if (!IsPacientPick()) return;
  WheelRotation();
  KeepOutOfWalls();
}

void MedicalStretcherController::WheelRotation() {
  constexpr float kLeastTurnRate = 40;
  const float yaw = EulerAngles(object().Rotation()).y;
  // DeltaAngle takes the short way round, so passing the end of the angle range is not read as
  // nearly a full turn.
  const float turn = DeltaAngle(std::exchange(lastYaw_, yaw), yaw);
  // The limit is a rate, scaled to the frame: at 0.02 s a turn must exceed 0.8 to count. Below
  // that both flags are false.
  m_Animator->SetBool("Lefth", turn < -kLeastTurnRate * Time::Delta());
  m_Animator->SetBool("Right", turn > kLeastTurnRate * Time::Delta());
}

// It moves as a point, no wider than a person, so that it never catches on a corner. Only its looks give way.
void MedicalStretcherController::KeepOutOfWalls() {
  constexpr float kNose = 0.7f, kRate = 14;
  NavMesh& mesh = Navigation::Mesh();
  const Vec3 middle = object().Position(), forward = object().Forward();
  // At 0.02 s a part covers 0.28 of its remaining way; the clamp keeps a long frame from
  // overshooting.
  const float ease = Clamp01(kRate * Time::Delta());
  const auto easeTo = [&](Object& part, Vec3 place) { part.SetLocalPosition(Lerp(part.LocalPosition(), place, ease)); };

  // How far the nose gets before a wall, measured along the heading. With 0.3 free the body is
  // drawn back by 0.4, and with all 0.7 free it rests at zero.
  const float roomAhead = glm::dot(mesh.Slide(middle, forward * kNose) - middle, forward);
  easeTo(*m_Body, kForward * (roomAhead - kNose));
  easeTo(*m_DoctorPosition, kHandle);
  // Follows the easing, so that the handle, and the pusher under it, end the frame on the walkable
  // side.
  m_DoctorPosition->SetPosition(mesh.Slide(middle, Flat(m_DoctorPosition->Position() - middle)));
}

void MedicalStretcherController::ResetMedicalStretcher() {
  constexpr float kDelay = 1, kSeconds = 0.5f;
  m_AiPatientActivitie->EnvironmentUsingFinish();
  tween::Kill(object());
  // The object stays active for the 1.5 s of delay and shrinking, so the pool cannot give it out
  // before it is gone.
  tween::Scale(object(), 0, kSeconds).SetDelay(kDelay).SetEase(Ease::InBack).OnComplete([this] {
    PlayParticles("sparkle", object().Position() + kUp / 2.f);
    // Keeps the type, by which the pool finds it again, and sets the rest back to defaults.
    m_HealthStage = {m_HealthStage.m_MedicalStretcherType};
    object().SetActive(false);
    object().SetLocalScale(1);
  });
}

MedicalStretcherController& AiMedicalStretcherSpawner::SpawnMedicalStretcher(MedicalStretcherType type) {
  MedicalStretcherController* free = FirstOf(m_MedicalStretcherController, [type](const auto& stretcher) {
    // Looks at the object's own flag, so a stretcher hidden only through a parent does not pass
    // for free.
    return !stretcher.object().IsActiveSelf() && stretcher.m_HealthStage.m_MedicalStretcherType == type;
  });
  return free ? *free : *m_MedicalStretcherController.emplace_back(&m_AiMedicalStretcherController(type));
}

MedicalStretcherController* AiMedicalStretcherSpawner::HeldByDoctor() const {
  return FirstOf(m_MedicalStretcherController, [](const auto& stretcher) {
    return stretcher.PushedBy() == MedicalStretcherController::Pusher::Doctor;
  });
}

}  // namespace bedside
