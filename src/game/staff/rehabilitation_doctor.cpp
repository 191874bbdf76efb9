/*
 * Repeats choosing, fetching and giving over one tool stand and a list of beds. Choosing sets the
 * bed that the later steps work for, while the stand decides what is carried. Giving ends back at
 * choosing, or in the bin first if the patient no longer needs the tool.
 */
#include "game/staff/rehabilitation_doctor.h"

#include "game/items/medicine.h"
#include "game/items/pick_up_position.h"
#include "game/rooms/treatment_contract.h"

namespace bedside {

using enum AiPatientReceiverStates;

std::string AiRehabilitationDoctorController::Activity() const {
  // The stand is not null here, because ChoosePatient enters this step only when it is set.
  if (State() == TakeMedicine) return "fetching " + std::string(NameOf(m_MedicinePickUpPositions->ReturnType()));
  return ErrandWorker::Activity();
}

void AiRehabilitationDoctorController::ChoosePatient() {
  WalkHome();
  // The first bed in use, even one whose patient has had everything: he waits until it is free again.
  m_PatientTreatment =
      FirstOf(m_PacientTreatmentList, [](const IPatientTreatment& bed) { return bed.IsObjectActivate(); });
  if (m_PatientTreatment && m_MedicinePickUpPositions) Go(TakeMedicine, m_MedicinePickUpPositions->m_AiMovePosition);
}

void AiRehabilitationDoctorController::Fetch() {
  FetchFor(m_PatientTreatment, *m_MedicinePickUpPositions, GiveMedicineToPatient, FindPatientInDiagnozeZone);
}

void AiRehabilitationDoctorController::Give() {
  // Tested on every run of the walk, so a recovery on the way diverts him before he arrives.
  if (m_PatientTreatment->IsPatientHealthy()) return GoBin(DropMedicine);
  if (!MovoToTarget()) return;
  Hand(*m_PatientTreatment, m_MedicinePickUpPositions->ReturnType(), Tally::After);
  Go(FindPatientInDiagnozeZone);
}

void AiRehabilitationDoctorController::Drop() {
  if (!MovoToTarget()) return;
  ThrowAwayOne();
  Go(FindPatientInDiagnozeZone);
}

}  // namespace bedside
