/*
 * Moves patients between spots and keeps the reservations in step with them. A spot is reserved
 * before its patient is sent there, and the one left behind is freed. The waiting routines then
 * follow the patient to its spot and start the treatment found there.
 */
#include "game/rooms/patient_flow.h"

#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/treatment.h"

namespace bedside {

void SendTo(AiPatientController& patient, AiPatientActivitie& spot) {
  spot.EnvironmentUsingStarts(patient);
  patient.SetInteractiveObject(spot, true);
}

void SendOn(AiPatientController& patient, AiPatientActivitie& next) {
  patient.ActivateEndActivitie();
  // The patient still refers to its old spot here, so this must come before it is given the next
  // one.
  patient.ReturnPacientActivitie()->EnvironmentUsingFinish();
  next.EnvironmentUsingStarts(patient);
  patient.SetInteractiveObject(next, false);
}

void SendFamilyOn(AiPatientController& parent, AiPatientController& child, AiPatientActivitie& spot,
                  AiPatientActivitie& childSpot) {
  child.ReturnPacientActivitie()->EnvironmentUsingFinish();
  childSpot.EnvironmentUsingStarts(child);
  child.SetInteractiveChildObject(childSpot);
  child.ActivateEndActivitie();
  parent.ReturnPacientActivitie()->EnvironmentUsingFinish();
  spot.EnvironmentUsingStarts(parent);
  parent.SetInteractiveWithChildObject(spot, child, false);
  parent.ActivateEndActivitie();
}

void PrescribeOnTheSpot(AiPatientController& patient, const Recept& recipes) {
  patient.FollowRecept(false);
  patient.SetPositionLabel(patient.ReturnPacientActivitie()->m_ReceptSpotLabel->Position());
  patient.SetRecept(recipes.ReturnRecept(patient.ReturnDeseasesType()));
}

Routine WaitUntilSeated(const AiPatientController& patient, float radius) {
  constexpr float kSettleSeconds = 1;
  // The spot is looked up once, so the patient must already have been sent there. With a radius of
  // 0.3, a patient 0.31 away waits another frame.
  const Object& start = patient.ReturnPacientActivitie()->ReturnInteractivePosition();
  while (Distance(patient.object(), start) > radius) co_await NextFrame();
  co_await Seconds(kSettleSeconds);
}

Routine StartTreatmentOnArrival(const AiPatientController& patient) {
  constexpr float kRadius = 0.5f;
  const AiPatientActivitie& spot = *patient.ReturnPacientActivitie();
  co_await WaitUntilSeated(patient, kRadius);
  // The spot's object must carry an ActivateRecept component.
  spot.object().Get<ActivateRecept>()->ActivatePacientTreatment();
}

}  // namespace bedside
