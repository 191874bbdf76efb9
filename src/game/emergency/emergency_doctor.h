/// The emergency doctor, who fetches one medicine at a time for the patients in the first-aid slots.
#pragma once

#include "game/staff/carrier.h"

namespace bedside {

class DiagnozeArea;

class AIEmergencyDoctorController final : public Carrier {
 public:
  enum class AiPatientReceiverStates { FindPatientInDiagnozeZone, TakeMedicine, GiveMedicineToPatient, DropMedicine };

  AIEmergencyDoctorController();

 private:
  void Work() override;
  std::string Activity() const override;

  void FindPatient();
  void TakeMedicine();
  void GiveMedicine();
  void Enter(AiPatientReceiverStates state, const Object* target);
  /// Nobody else has treated his patient.
  bool IsStillNeeded() const;

  AiPatientReceiverStates m_AiPacientReceiverStates = AiPatientReceiverStates::FindPatientInDiagnozeZone;
  DiagnozeArea* m_DiagnozeArea = nullptr;
  MedicinePickUpPosition* m_MedicinePickUpPosition = nullptr;
  MedicineType m_MedicineType{};
};

}  // namespace bedside
