/*
 * Keeps the prosthesis room going round. The station asks the manager for a patient, opens when
 * one is handed over, prescribes and starts the treatment, and the end of the treatment asks for
 * the next patient. The first request comes from the station's first frame.
 */
#include "game/rooms/prosthesis.h"

#include "engine/animation/animator.h"
#include "game/hud/label.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"

namespace bedside {

void ProthesisRoomManager::StartMoveInProthesisRoom(AiPatientActivitie& spot, ProthesisDiagnoze& station) {
  // The station is captured by reference and must outlive the wait for the patient.
  StartRoutine(HandOver(spot, nullptr, [&station] { station.ActivatePatientOperation(); }));
}

void ProthesisDiagnoze::OnFirstFrame() {
  TimedStation::OnFirstFrame();
  MovePatientToDiagnoze();
}

void ProthesisDiagnoze::MovePatientToDiagnoze() {
  m_ProthesisRoomManager->StartMoveInProthesisRoom(*m_PatientActivitie, *this);
}

void ProthesisDiagnoze::ActivateOperationEffect() { m_ProthesisDiagnozeMachineAnimator->SetBool("StartWorking", true); }

void ProthesisDiagnoze::DisableOperationEffect() { m_ProthesisDiagnozeMachineAnimator->SetBool("StartWorking", false); }

void ProthesisDiagnoze::CompleteService() {
  // Unlike the other rooms, the part follows how bad the patient is.
  PrescribeOnTheSpot(*m_PatientActivitie->ReturnAiController(), *m_Recept);
  DisableOperationEffect();
  Close(Closing::Deactivate);
  // The prescription has to be given before this, as the treatment works from it.
  m_ProthesisTreatment->ActivatePacientTreatment();
}

Routine ProthesisTreatment::LastHealhPacient() {
  constexpr float kHealSeconds = 0.5f;
  co_await PayHere(!m_NotEmergencyPatient, kHealSeconds);

  StopHealEffects();
  Discharge();
  // The healed patient is discharged first, so that the next one is not called to an occupied
  // spot.
  m_ProthesisDiagnoze->MovePatientToDiagnoze();
  Close();
}

}  // namespace bedside
