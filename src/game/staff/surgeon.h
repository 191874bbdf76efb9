/// The surgeon walks between his stations and operates at the first one that is ready.
#pragma once

#include <vector>

#include "game/staff/station_doctor.h"

namespace bedside {

/// On a station's object: a station that walking doctors serve.
class AiDoctorTreatment : public Component {
 public:
  IMedicineMachine* ReturnOperation() const;
};

class AiOperationRoomDoctorController final : public StationDoctor {
 public:
  enum class AiOperationDoctorStates { FindOperationSpot, GoOperate, Operate, Upgrade };

  AiOperationRoomDoctorController()
      : StationDoctor({.scope = Scope::SURGERY_DOCTOR,
                       .global = kWalk | kWork,
                       .local = kWalk | kWork,
                       .buffed = kWalk | kWork,
                       .atStart = false}) {}

  std::vector<AiDoctorTreatment*> m_AiDoctorTreatment;  ///< In the order he serves them.

  AiOperationDoctorStates State() const { return m_AiWareHouseStates; }
  IMedicineMachine* Selected() const { return m_SelectedMedicineMachine; }

 private:
  void Work() override;
  std::string Activity() const override;

  IMedicineMachine* m_SelectedMedicineMachine = nullptr;
  AiOperationDoctorStates m_AiWareHouseStates = AiOperationDoctorStates::FindOperationSpot;
};

}  // namespace bedside
