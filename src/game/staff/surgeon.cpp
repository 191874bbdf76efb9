#include "game/staff/surgeon.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/rooms/station.h"

namespace bedside {

IMedicineMachine* AiDoctorTreatment::ReturnOperation() const { return object().Get<IMedicineMachine>(); }

void AiOperationRoomDoctorController::Work() {
  using enum AiOperationDoctorStates;
  switch (m_AiWareHouseStates) {
    case FindOperationSpot: {
      WalkHome();
      m_SelectedMedicineMachine = nullptr;
      for (const AiDoctorTreatment* marker : m_AiDoctorTreatment) {
        IMedicineMachine* station = marker->ReturnOperation();
        if (station->IsPacientReadyForDiagnoze()) {
          m_SelectedMedicineMachine = station;
          break;
        }
      }
      if (!m_SelectedMedicineMachine) return;
      m_Target = m_SelectedMedicineMachine->ReturnAiMovingPosition();
      m_AiWareHouseStates = GoOperate;
      return;
    }
    case GoOperate:
      if (!MovoToTarget()) return;
      m_Animator->SetBool("StartOperate", true);
      m_SelectedMedicineMachine->ActivateOperationEffect();
      m_AiWareHouseStates = Operate;
      return;
    case Operate:
      m_SelectedMedicineMachine->ClientService(m_PacientServiceSpeed * Time::Delta());
      if (m_SelectedMedicineMachine->IsPacientReadyForDiagnoze()) return;
      m_Animator->SetBool("StartOperate", false);
      m_SelectedMedicineMachine->DisableOperationEffect();
      m_AiWareHouseStates = FindOperationSpot;
      return;
    case Upgrade: return;
  }
}

std::string AiOperationRoomDoctorController::Activity() const {
  switch (m_AiWareHouseStates) {
    case AiOperationDoctorStates::GoOperate: return "walking to a patient";
    case AiOperationDoctorStates::Operate: return "operating";
    default: return "waiting for a patient";
  }
}

}  // namespace bedside
