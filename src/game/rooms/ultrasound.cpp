#include "game/rooms/ultrasound.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"

namespace bedside {

void UltraSoundDiagnoze::ActivateOperationEffect() { m_UltraSoundAnimator->SetBool("StartWorking", true); }

void UltraSoundDiagnoze::DisableOperationEffect() { m_UltraSoundAnimator->SetBool("StartWorking", false); }

void UltraSoundDiagnoze::CompleteService() {
  DisableOperationEffect();
  Close(Closing::KeepRunning);
  AiPatientController& patient = Patient();
  // Whatever its kind of disease, the scan decides: a few are fine, and do not count for the emergency call.
  if (Random::Value() > 1 - kHealedAtOnceChance) {
    patient.ChangeSkinHealty();
    m_PatientActivitie->EnvironmentUsingFinish();
    patient.ActivateEndActivitie();
    PayHere(kHealedAtOncePays);
    MovePatientToDiagnoze();
    return;
  }
  SendOn(patient);
}

}  // namespace bedside
