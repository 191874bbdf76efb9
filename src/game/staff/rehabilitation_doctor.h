/// The rehabilitation doctor brings the cast cutter from its stand to the patients on the cast-removal beds.
#pragma once

#include <vector>

#include "game/staff/carrier.h"

namespace bedside {

class IPatientTreatment;

class AiRehabilitationDoctorController final : public Carrier {
 public:
  enum class AiPatientReceiverStates {
    FindPatientInDiagnozeZone,
    TakeMedicine,
    GiveMedicineToPatient,
    Upgrade,
    DropMedicine,
  };

  AiRehabilitationDoctorController() : Carrier({.pace = Pace::EveryPhysicsStep, .local = kWalk, .atStart = false}) {}

  MedicinePickUpPosition* m_MedicinePickUpPositions = nullptr;  ///< Offers what the beds need.
  std::vector<IPatientTreatment*> m_PacientTreatmentList;       ///< In order of priority.

  AiPatientReceiverStates State() const { return m_AiPacientReceiverStates; }

 private:
  void Work() override;
  std::string Activity() const override;
  void Go(AiPatientReceiverStates state, const Object* target = nullptr);
  void ChoosePatient();
  void Fetch();
  void Give();

  AiPatientReceiverStates m_AiPacientReceiverStates = AiPatientReceiverStates::FindPatientInDiagnozeZone;
  IPatientTreatment* m_PatientTreatment = nullptr;
};

}  // namespace bedside
