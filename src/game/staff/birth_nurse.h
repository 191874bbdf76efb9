/// The delivery room's nurse: she brings the first patient of her beds who is not being given something the item of
/// the first line of its prescription, from the first output that offers it, one item a visit.
#pragma once

#include <vector>

#include "game/staff/carrier.h"

namespace bedside {

class IPatientTreatment;
class MedicinePickUpPosition;

class AiChildBornNurseController final : public Carrier {
 public:
  enum class AiOperationDoctorStates { FindPatientTreatment, GoTakeMedicine, GiveMedicine, Upgrade, idle };

  AiChildBornNurseController() : Carrier({.scope = Scope::NURSE, .local = kWalk}) {}

  // Each in order of priority.
  std::vector<IPatientTreatment*> m_PatientTreatment;
  std::vector<MedicinePickUpPosition*> m_MedicinePickUpPosition;

  AiOperationDoctorStates State() const { return m_AiWareHouseStates; }
  IPatientTreatment* Selected() const { return m_SelectedPatientDiagnozeTreatment; }

 private:
  void Work() override;
  std::string Activity() const override;
  void ChoosePatient();
  void Fetch();
  void Give();

  MedicinePickUpPosition* m_SelectedMedicinePickUp = nullptr;
  IPatientTreatment* m_SelectedPatientDiagnozeTreatment = nullptr;
  AiOperationDoctorStates m_AiWareHouseStates = AiOperationDoctorStates::FindPatientTreatment;
};

}  // namespace bedside
