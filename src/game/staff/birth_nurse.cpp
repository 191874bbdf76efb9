#include "game/staff/birth_nurse.h"

#include "game/items/medicine.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/rooms/treatment_contract.h"
#include "game/staff/first_of.h"

namespace bedside {
namespace {

using enum AiChildBornNurseController::AiOperationDoctorStates;

/// What the patient's first line asks for; none while it has no prescription.
std::optional<MedicineType> FirstLine(const IPatientTreatment& patient) {
  const PacientTreatmentRecept* recipe = patient.ReturnPacientRecept();
  if (!recipe || recipe->m_Medicine.empty()) return std::nullopt;
  return recipe->m_Medicine.front().m_MedicineType;
}

}  // namespace

void AiChildBornNurseController::Work() {
  switch (m_AiWareHouseStates) {
    case FindPatientTreatment: return ChoosePatient();
    case GoTakeMedicine: return Fetch();
    case GiveMedicine: return Give();
    default: return;
  }
}

std::string AiChildBornNurseController::Activity() const {
  switch (m_AiWareHouseStates) {
    case GoTakeMedicine: return "fetching for a mother or newborn";
    case GiveMedicine: return "bringing it to a mother or newborn";
    default: return "waiting for a mother or newborn in need";
  }
}

void AiChildBornNurseController::ChoosePatient() {
  if (!m_Target) WalkHome();
  IPatientTreatment* patient = FirstOf(m_PatientTreatment, [](const IPatientTreatment& each) {
    return !each.IsMedicineGiving() && each.IsObjectActivate();
  });
  const std::optional<MedicineType> wanted = patient ? FirstLine(*patient) : std::nullopt;
  if (!wanted) return;
  m_SelectedPatientDiagnozeTreatment = patient;
  // What she holds already goes first: fetching another each visit would only make her stack grow.
  if (m_MedicineHolder->IsHolderHaveThisMedicine(*wanted)) {
    m_Target = patient->ReturnAiMovingPosition();
    m_AiWareHouseStates = GiveMedicine;
    return;
  }
  m_SelectedMedicinePickUp = FirstOf(m_MedicinePickUpPosition, [&](MedicinePickUpPosition& output) {
    const Medicine* offered = output.object().IsActive() ? output.MedicinePickUp() : nullptr;
    return offered && offered->ReturnMedicineType() == *wanted;
  });
  if (!m_SelectedMedicinePickUp) return;
  m_Target = m_SelectedMedicinePickUp->m_AiMovePosition;
  m_AiWareHouseStates = GoTakeMedicine;
}

void AiChildBornNurseController::Fetch() {
  if (m_SelectedPatientDiagnozeTreatment->IsPatientHealthy()) {
    m_Target = nullptr;
    m_AiWareHouseStates = FindPatientTreatment;
    return;
  }
  if (!MovoToTarget() || IsPickingUp()) return;
  PickUp(*m_SelectedMedicinePickUp, [this] {
    m_Target = m_SelectedPatientDiagnozeTreatment->ReturnAiMovingPosition();
    m_AiWareHouseStates = GiveMedicine;
  });
}

void AiChildBornNurseController::Give() {
  IPatientTreatment& patient = *m_SelectedPatientDiagnozeTreatment;
  if (!patient.IsPatientHealthy()) {
    if (!MovoToTarget()) return;
    const std::optional<MedicineType> wanted = FirstLine(patient);
    if (Medicine* item = wanted ? Unload(*wanted) : nullptr) {
      patient.IncreaseMedineGivedCount(*wanted);
      patient.GiveMedicineToPacient(*item);
    }
  }
  m_Target = nullptr;
  m_AiWareHouseStates = FindPatientTreatment;
}

}  // namespace bedside
