#include "game/staff/rehabilitation_doctor.h"

#include "game/items/medicine.h"
#include "game/items/pick_up_position.h"
#include "game/items/trash.h"
#include "game/rooms/treatment_contract.h"
#include "game/staff/first_of.h"

namespace bedside {

using enum AiRehabilitationDoctorController::AiPatientReceiverStates;

void AiRehabilitationDoctorController::Work() {
  switch (m_AiPacientReceiverStates) {
    case FindPatientInDiagnozeZone: return ChoosePatient();
    case TakeMedicine: return Fetch();
    case GiveMedicineToPatient: return Give();
    case DropMedicine:
      if (!MovoToTarget()) return;
      ThrowAwayOne();
      return Go(FindPatientInDiagnozeZone);
    case AiPatientReceiverStates::Upgrade: return;
  }
}

std::string AiRehabilitationDoctorController::Activity() const {
  switch (m_AiPacientReceiverStates) {
    case TakeMedicine: return "fetching " + std::string(NameOf(m_MedicinePickUpPositions->ReturnType()));
    case GiveMedicineToPatient: return "bringing a patient what it needs";
    case DropMedicine: return "binning what nobody needs";
    default: return "waiting for a patient on a bed";
  }
}

void AiRehabilitationDoctorController::Go(AiPatientReceiverStates state, const Object* target) {
  m_AiPacientReceiverStates = state;
  m_Target = target;
}

void AiRehabilitationDoctorController::ChoosePatient() {
  WalkHome();
  // The first bed in use, even one whose patient has had everything: he waits until it is free again.
  m_PatientTreatment =
      FirstOf(m_PacientTreatmentList, [](const IPatientTreatment& bed) { return bed.IsObjectActivate(); });
  if (m_PatientTreatment && m_MedicinePickUpPositions) Go(TakeMedicine, m_MedicinePickUpPositions->m_AiMovePosition);
}

void AiRehabilitationDoctorController::Fetch() {
  if (m_PatientTreatment->IsPatientHealthy()) return Go(FindPatientInDiagnozeZone);
  if (!MovoToTarget() || IsPickingUp()) return;
  PickUp(*m_MedicinePickUpPositions,
         [this] { Go(GiveMedicineToPatient, m_PatientTreatment->ReturnAiMovingPosition()); });
}

void AiRehabilitationDoctorController::Give() {
  if (m_PatientTreatment->IsPatientHealthy()) return Go(DropMedicine, m_TrashBox->m_AiMovePosition);
  if (!MovoToTarget()) return;
  if (Medicine* item = Unload(m_MedicinePickUpPositions->ReturnType())) {
    m_PatientTreatment->GiveMedicineToPacient(*item);
    m_PatientTreatment->IncreaseMedineGivedCount(item->ReturnMedicineType());
  }
  Go(FindPatientInDiagnozeZone);
}

}  // namespace bedside
