/// The contacts by which the player moves an emergency patient: two on the doctor, and two on each stretcher.
#pragma once

#include "game/foundation/medicine_type.h"
#include "game/hud/label_kind.h"
#include "game/player/doctor_trigger.h"

namespace bedside {

class EmptyBed;
class Label;
class MedicalStretcherController;

/// The doctor takes a stretcher by standing still at its handle.
class TakeMedicalStretcher : public DoctorTrigger {
 public:
  using DoctorTrigger::DoctorTrigger;
  void OnTriggerStay(Collider& other) override;
};

/// The doctor gives first aid by stepping onto the slot's pad with the medicine.
class TreatDiagnozeZonePatient : public DoctorTrigger {
 public:
  static inline Event<MedicineType> m_CheckTaskHealPatient;

  using DoctorTrigger::DoctorTrigger;
  void OnTriggerStay(Collider& other) override;
};

/// Docks the doctor's stretcher in an empty slot of its type.
class FindDiagnozeZone : public Component {
 public:
  explicit FindDiagnozeZone(MedicalStretcherController& stretcher) : stretcher_(stretcher) {}
  void OnTriggerStay(Collider& other) override;

 private:
  MedicalStretcherController& stretcher_;
};

/// Moves the patient off the doctor's stretcher, once it has been held beside a bed for a moment.
class FindEmptyBad : public Component {
 public:
  explicit FindEmptyBad(MedicalStretcherController& stretcher) : stretcher_(stretcher) {}

  float m_PatientMoveInTheBadTime = 1;
  LabelEnum m_LabelEnum = LabelKind("PatientMoveInTheBedLabel");
  Object* m_LabelPosition = nullptr;

  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnPhysicsStep() override;

 private:
  void Hold();
  void LeaveBed();

  MedicalStretcherController& stretcher_;
  EmptyBed* bed_ = nullptr;
  Label* m_Label = nullptr;
  float time = 0;
};

}  // namespace bedside
