/// Opens the labels and panels of whatever the doctor comes near, and closes them as he leaves.
#pragma once

#include "game/player/doctor_trigger.h"

namespace bedside {

class ShowUI : public DoctorTrigger {
 public:
  using DoctorTrigger::DoctorTrigger;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  bool m_PanelActivated = false;  ///< This visit to an upgrade station has opened its panel.
};

}  // namespace bedside
