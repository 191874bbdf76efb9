/// The delivery room's nurse: she brings the first patient of her beds who is not being given something the item of
/// the first line of its prescription, from the first output that offers it, one item a visit.
#pragma once

#include <vector>

#include "game/staff/errand.h"

namespace bedside {

class IPatientTreatment;
class MedicinePickUpPosition;

enum class BirthNurseStep { FindPatientTreatment, GoTakeMedicine, GiveMedicine, Upgrade, idle };

class AiChildBornNurseController final : public ErrandWorker<AiChildBornNurseController, BirthNurseStep> {
 public:
  using AiOperationDoctorStates = BirthNurseStep;

  AiChildBornNurseController()
      : ErrandWorker({.scope = Scope::NURSE, .local = kWalk}, kJob, Step::FindPatientTreatment) {}

  // Each in order of priority.
  std::vector<IPatientTreatment*> m_PatientTreatment;
  std::vector<MedicinePickUpPosition*> m_MedicinePickUpPosition;

  IPatientTreatment* Selected() const { return m_SelectedPatientDiagnozeTreatment; }

 private:
  void ChoosePatient();
  void Fetch();
  void Give();

  static constexpr const char* kWaiting = "waiting for a mother or newborn in need";
  static constexpr std::array<Row, 5> kJob = {{
      {Step::FindPatientTreatment, &AiChildBornNurseController::ChoosePatient, kWaiting},
      {Step::GoTakeMedicine, &AiChildBornNurseController::Fetch, "fetching for a mother or newborn"},
      {Step::GiveMedicine, &AiChildBornNurseController::Give, "bringing it to a mother or newborn"},
      {Step::Upgrade, &AiChildBornNurseController::Wait, kWaiting},
      {Step::idle, &AiChildBornNurseController::Wait, kWaiting},
  }};

  MedicinePickUpPosition* m_SelectedMedicinePickUp = nullptr;
  IPatientTreatment* m_SelectedPatientDiagnozeTreatment = nullptr;
};

}  // namespace bedside
