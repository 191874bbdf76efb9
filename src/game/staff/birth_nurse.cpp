/*
 * Runs the nurse's round: choose a patient, fetch its item, hand it over, choose again. The chosen
 * patient and output are kept in two members, and the later steps rely on the choice having set
 * them. An item already in her hands skips the fetching.
 */
#include "game/staff/birth_nurse.h"

#include "game/items/medicine.h"
#include "game/items/pick_up_position.h"
#include "game/rooms/treatment_contract.h"

namespace bedside {

using enum BirthNurseStep;
namespace {

/// What the patient's first line asks for; none while it has no prescription.
std::optional<MedicineType> FirstLine(const IPatientTreatment& patient) {
  const PacientTreatmentRecept* recipe = patient.ReturnPacientRecept();
  if (!recipe || recipe->m_Medicine.empty()) return std::nullopt;
  return recipe->m_Medicine.front().m_MedicineType;
}

}  // namespace

void AiChildBornNurseController::ChoosePatient() {
  if (!m_Target) WalkHome();
  IPatientTreatment* patient = FirstOf(m_PatientTreatment, [](const IPatientTreatment& each) {
    return !each.IsMedicineGiving() && each.IsObjectActivate();
  });
  const std::optional<MedicineType> wanted = patient ? FirstLine(*patient) : std::nullopt;
  // Only the first patient free to be served is considered. While it has no prescription, or no
  // output offers its item, she stays in this step and it runs again.
  if (!wanted) return;
  m_SelectedPatientDiagnozeTreatment = patient;
  // What she holds already goes first: fetching another each visit would only make her stack grow.
  if (m_MedicineHolder->IsHolderHaveThisMedicine(*wanted)) return Go(GiveMedicine, patient->ReturnAiMovingPosition());
  m_SelectedMedicinePickUp = FirstOf(m_MedicinePickUpPosition, [&](MedicinePickUpPosition& output) {
    const Medicine* offered = output.object().IsActive() ? output.MedicinePickUp() : nullptr;
    return offered && offered->ReturnMedicineType() == *wanted;
  });
  if (m_SelectedMedicinePickUp) Go(GoTakeMedicine, m_SelectedMedicinePickUp->m_AiMovePosition);
}

void AiChildBornNurseController::Fetch() {
  FetchFor(m_SelectedPatientDiagnozeTreatment, *m_SelectedMedicinePickUp, GiveMedicine, FindPatientTreatment);
}

void AiChildBornNurseController::Give() {
  IPatientTreatment& patient = *m_SelectedPatientDiagnozeTreatment;
  if (!patient.IsPatientHealthy()) {
    if (!MovoToTarget()) return;
    // Read anew on arrival, since the first line may have changed on the way; if she has nothing
    // of that kind, she keeps her stack.
    const std::optional<MedicineType> wanted = FirstLine(patient);
    if (wanted) Hand(patient, *wanted, Tally::Before);
  }
  // Given no target, Go clears m_Target, and that makes ChoosePatient send her home.
  Go(FindPatientTreatment);
}

}  // namespace bedside
