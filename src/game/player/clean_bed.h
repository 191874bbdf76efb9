/// The doctor cleans the dirty bed at which he stands still.
#pragma once

#include "game/player/doctor_trigger.h"

namespace bedside {

class CleaningBed;

class CleanBed : public DoctorTrigger {
 public:
  using DoctorTrigger::DoctorTrigger;

  Object* m_CleaningObject = nullptr;  ///< The broom.

  void SetCleaningSpeed(float speed) { m_CleaningSpeed = speed; }

  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Sweep(bool sweeping);

  float m_CleaningSpeed = 1;
};

}  // namespace bedside
