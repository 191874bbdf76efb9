/*
 * Runs the porter's round: he claims a waiting stretcher, walks to its handle, pushes it to a slot
 * or bed, and starts again. A patient therefore takes two errands, one before first aid and one
 * after. The claim is a flag on the stretcher that all porters see, and Stretcher() may be used
 * only between FindPacient's claim and GiveUpStretcher.
 */
#include "game/emergency/porter.h"

#include "game/emergency/first_aid.h"
#include "game/emergency/stretcher.h"
#include "game/patients/activity_spot.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/empty_bed.h"

namespace bedside {
AiPatientReceiverPickUp* PatientReceiverManager::ReturnAiPatientReceiver() {
  return FirstOf(m_PatientReceiverPickUp, [](AiPatientReceiverPickUp& side) {
    // The exchange tests and claims in one go: an old value of false means the stretcher is now
    // his, true that another porter has it. The pick-up is tested first, so that a closed
    // stretcher is never claimed.
    return side.stretcher.IsPickUpOpen() && !std::exchange(side.m_IsComingPickUPPatient, true);
  });
}

void AiPatientReceiverPickUp::OnCreate() { PatientReceiverManager::Instance()->AddToList(*this); }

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
  // The doctor may grip the stretcher while the porter is still walking, which closes its pick-up.
  if (!Stretcher().IsPickUpOpen()) return GiveUpStretcher();
  if (!MovoToTarget()) return;
  Grip(Stretcher());
  Switch(Step::MoveInDiagnozeZone);
}

void AiPatientReceiverController::PushToSlot() {
  MedicalStretcherController& stretcher = Stretcher();
  const MedicalStretcherType type = stretcher.m_HealthStage.m_MedicalStretcherType;
  // Asked again on every run, because the slot may be filled on the way.
  if (!m_DiagnozeEmptyArea || !m_DiagnozeEmptyArea->Takes(type)) {
    m_DiagnozeEmptyArea = DiagnozeZoneManager::Instance()->ReturnActivateEmptyDiagnozeZone(type);
  }
  // The lines below dereference the slot, so they rely on PushTo to succeed only with a real
  // target.
  if (!PushTo(stretcher, m_DiagnozeEmptyArea ? m_DiagnozeEmptyArea->m_MedicalStretcherMovePosition : nullptr)) return;
  // This clears the member behind Stretcher(), so from here on only the local reference may be
  // used.
  GiveUpStretcher();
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
  // Even the bed just given may have the player at it; he then waits with no target.
  const bool free = m_EmptyBed && !m_EmptyBed->m_PlayerUsingBed;
  if (!PushTo(stretcher, free ? m_EmptyBed->ReturnMovePosition() : nullptr)) return;
  GiveUpStretcher();
  std::exchange(m_EmptyBed, nullptr)
      ->SetBedActivitieToAiCharacter(*stretcher.m_AiPatientActivitie->ReturnAiController());
  // Comes last, because it ends the activity through which the patient was just reached.
  stretcher.ResetMedicalStretcher();
}

void AiPatientReceiverController::GiveUpStretcher() {
  std::exchange(m_PatientInMedicalStretcher, nullptr)->m_IsComingPickUPPatient = false;
  Go(Step::FindPatientEnvironment);
}

}  // namespace bedside
