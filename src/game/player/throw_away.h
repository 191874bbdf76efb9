/// How the doctor empties his stack into a bin. A newborn is never thrown away.
#pragma once

#include "game/player/doctor_trigger.h"

namespace bedside {

class DropMedicineIntoTrashBox : public DoctorTrigger {
 public:
  using DoctorTrigger::DoctorTrigger;

  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  bool HasRubbish() const;
};

}  // namespace bedside
