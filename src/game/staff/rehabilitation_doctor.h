/// The rehabilitation doctor brings the cast cutter from its stand to the patients on the cast-removal beds.
#pragma once

#include <vector>

#include "game/staff/errand.h"

namespace bedside {

class IPatientTreatment;

enum class AiPatientReceiverStates {
  FindPatientInDiagnozeZone,
  TakeMedicine,
  GiveMedicineToPatient,
  Upgrade,
  DropMedicine,
};

class AiRehabilitationDoctorController final
    : public ErrandWorker<AiRehabilitationDoctorController, AiPatientReceiverStates> {
 public:
  AiRehabilitationDoctorController()
      : ErrandWorker({.pace = Pace::EveryPhysicsStep, .local = kWalk, .atStart = false}, kJob,
                     AiPatientReceiverStates::FindPatientInDiagnozeZone) {}

  MedicinePickUpPosition* m_MedicinePickUpPositions = nullptr;  ///< Offers what the beds need.
  std::vector<IPatientTreatment*> m_PacientTreatmentList;       ///< In order of priority.

 private:
  std::string Activity() const override;
  void ChoosePatient();
  void Fetch();
  void Give();
  /// He carries one tool at a time, and bins it whether or not the bin is the last stop.
  void Drop();

  static constexpr std::array<Row, 5> kJob = {{
      {Step::FindPatientInDiagnozeZone, &AiRehabilitationDoctorController::ChoosePatient,
       "waiting for a patient on a bed"},
      {Step::TakeMedicine, &AiRehabilitationDoctorController::Fetch, ""},
      {Step::GiveMedicineToPatient, &AiRehabilitationDoctorController::Give, "bringing a patient what it needs"},
      {Step::Upgrade, &AiRehabilitationDoctorController::Wait, "waiting for a patient on a bed"},
      {Step::DropMedicine, &AiRehabilitationDoctorController::Drop, "binning what nobody needs"},
  }};

  IPatientTreatment* m_PatientTreatment = nullptr;
};

}  // namespace bedside
