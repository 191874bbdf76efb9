/// The doctor hands what he carries to the patient or the toilet that needs it. He need not stop for either.
#pragma once

#include <vector>

#include "game/player/doctor_trigger.h"
#include "game/rooms/treatment_contract.h"

namespace bedside {

class GiveMedicineToPacientAtBad : public DoctorTrigger {
 public:
  static inline Event<MedicineType> m_CheckTaskGiveMedicineToPatient;
  /// Once for each visit to a treatment in which he healed its patient.
  static inline Event<PatientTreatmentType> m_CheckTaskHealPatient;

  using DoctorTrigger::DoctorTrigger;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnPhysicsStep() override;

 private:
  void Give(IPatientTreatment& treatment, Medicine& item);

  IPatientTreatment* complainedAt_ = nullptr;  ///< Where the hint about the wrong medicine came up.
  /// The treatments in whose present visit a heal has been counted: standing where two pads meet, he visits both.
  std::vector<const IPatientTreatment*> m_ActivatedCheckHeal;
};

class ToilerPaperDrop : public DoctorTrigger {
 public:
  static inline Event<MedicineType> m_CheckTaskHealPatient;

  using DoctorTrigger::DoctorTrigger;

  void OnTriggerStay(Collider& other) override;
};

}  // namespace bedside
