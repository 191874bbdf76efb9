#include "game/emergency/porter.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/emergency/first_aid.h"
#include "game/emergency/stretcher.h"
#include "game/patients/activity_spot.h"
#include "game/patients/ai_mover.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/empty_bed.h"

namespace bedside {
namespace {

using Step = PorterStep;

constexpr float kArrivalRadius = 1;

}  // namespace

AiPatientReceiverPickUp* PatientReceiverManager::ReturnAiPatientReceiver() {
  for (AiPatientReceiverPickUp* side : m_PatientReceiverPickUp) {
    if (side->stretcher.IsPickUpOpen() && !std::exchange(side->m_IsComingPickUPPatient, true)) return side;
  }
  return nullptr;
}

void AiPatientReceiverPickUp::OnCreate() { PatientReceiverManager::Instance()->AddToList(*this); }

AiPatientReceiverController::AiPatientReceiverController()
    : ErrandWorker({.pace = Pace::EveryPhysicsStep,
                    .arrivalRadius = kArrivalRadius,
                    .scope = Scope::EMERGENCY_WORKER,
                    .global = kWalk,
                    .local = kWalk,
                    .saved = true,
                    .hireBurst = true},
                   kJob, Step::FindPatientEnvironment) {}

void AiPatientReceiverController::EnableBuff() {
  Worker::EnableBuff();
  hurried_ = true;
}

void AiPatientReceiverController::DisableBuff() {
  Worker::DisableBuff();
  hurried_ = false;
}

void AiPatientReceiverController::Push() { Stretcher().m_HealthStage.m_Health ? PushToBed() : PushToSlot(); }

std::string AiPatientReceiverController::Activity() const {
  if (State() != Step::MoveInDiagnozeZone) return ErrandWorker::Activity();
  if (Stretcher().m_HealthStage.m_Health) return m_EmptyBed ? "pushing to a bed" : "waiting for a bed";
  return m_DiagnozeEmptyArea ? "pushing to a slot" : "waiting for a slot";
}

void AiPatientReceiverController::FindPacient() {
  WalkHome();
  m_PatientInMedicalStretcher = PatientReceiverManager::Instance()->ReturnAiPatientReceiver();
  if (!m_PatientInMedicalStretcher) return;
  Go(Step::GotakePacient, &Stretcher().Handle());
}

void AiPatientReceiverController::GoIntoPacientLocation() {
  if (!Stretcher().IsPickUpOpen()) return GiveUpStretcher();
  if (!MovoToTarget()) return;
  m_AiMover->m_NavMeshAgent->SetEnabled(false);
  m_Animator->SetOverrides("push");
  Stretcher().Grip(object(), MedicalStretcherController::Pusher::Porter);
  Switch(Step::MoveInDiagnozeZone);
}

void AiPatientReceiverController::PushToSlot() {
  MedicalStretcherController& stretcher = Stretcher();
  const MedicalStretcherType type = stretcher.m_HealthStage.m_MedicalStretcherType;
  if (!m_DiagnozeEmptyArea || !m_DiagnozeEmptyArea->Takes(type)) {
    m_DiagnozeEmptyArea = DiagnozeZoneManager::Instance()->ReturnActivateEmptyDiagnozeZone(type);
  }
  if (!PushTo(m_DiagnozeEmptyArea ? m_DiagnozeEmptyArea->m_MedicalStretcherMovePosition : nullptr)) return;
  LetGo();
  std::exchange(m_DiagnozeEmptyArea, nullptr)->ActivateDiagnozeZone(stretcher);
}

void AiPatientReceiverController::PushToBed() {
  MedicalStretcherController& stretcher = Stretcher();
  if (!m_EmptyBed || !m_EmptyBed->IsEmpty() || m_EmptyBed->m_PlayerUsingBed) {
    // The old bed is given up only after the asking, or he would get the same one again.
    const ActivitiesObjectEnum kind = stretcher.m_HealthStage.m_BedRequirement;
    EmptyBed* old = std::exchange(m_EmptyBed, PatientBedManager::Instance()->ReturnEmptyBed(kind));
    if (old) old->AiComing(false);
  }
  if (!PushTo(m_EmptyBed && !m_EmptyBed->m_PlayerUsingBed ? m_EmptyBed->ReturnMovePosition() : nullptr)) return;
  LetGo();
  std::exchange(m_EmptyBed, nullptr)
      ->SetBedActivitieToAiCharacter(*stretcher.m_AiPatientActivitie->ReturnAiController());
  stretcher.ResetMedicalStretcher();
}

bool AiPatientReceiverController::PushTo(const Object* point) {
  m_AiMover->UpdateAnimator(Stretcher().Agent().Velocity());
  if (point && !Stretcher().IsGripping()) return Stretcher().RollTo(*point, hurried_);
  Stretcher().Agent().ResetPath();
  return false;
}

void AiPatientReceiverController::LetGo() {
  Stretcher().DisableMedicalController();
  m_AiMover->m_NavMeshAgent->SetEnabled(true);
  m_Animator->SetOverrides("empty_handed");
  GiveUpStretcher();
}

void AiPatientReceiverController::GiveUpStretcher() {
  std::exchange(m_PatientInMedicalStretcher, nullptr)->m_IsComingPickUPPatient = false;
  Go(Step::FindPatientEnvironment);
}

}  // namespace bedside
