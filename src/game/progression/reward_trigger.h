/// Opens the offer of whatever the doctor walks up to: a cash bag, a boost or the siren.
#pragma once

#include "game/player/doctor_trigger.h"

namespace bedside {

class OpenVideoReward final : public DoctorTrigger {
 public:
  using DoctorTrigger::DoctorTrigger;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace bedside
