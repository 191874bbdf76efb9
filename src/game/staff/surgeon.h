/// The surgeon walks between his operating tables and operates at the first one that is ready.
#pragma once

#include "game/staff/roaming_doctor.h"

namespace bedside {

/// On a station's object: a station that walking doctors serve.
class AiDoctorTreatment : public Component {
 public:
  IMedicineMachine* ReturnOperation() const;
};

class AiOperationRoomDoctorController final : public RoamingDoctor {
 public:
  AiOperationRoomDoctorController()
      : RoamingDoctor({.scope = Scope::SURGERY_DOCTOR,
                       .global = kWalk | kWork,
                       .local = kWalk | kWork,
                       .buffed = kWalk | kWork,
                       .atStart = false},
                      {.serving = "operating"}) {}
};

}  // namespace bedside
