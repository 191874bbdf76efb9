#include "game/staff/roaming_doctor.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/rooms/station.h"
#include "game/staff/first_of.h"

namespace bedside {

void RoamingDoctor::Work() {
  using enum AiOperationDoctorStates;
  switch (m_AiWareHouseStates) {
    case FindOperationSpot:
      WalkHome();
      m_SelectedMedicineMachine = FirstOf(
          m_MedicineMachines, [](const IMedicineMachine& station) { return station.IsPacientReadyForDiagnoze(); });
      if (!m_SelectedMedicineMachine) return;
      m_Target = m_SelectedMedicineMachine->ReturnAiMovingPosition();
      m_AiWareHouseStates = GoOperate;
      return;
    case GoOperate:
      if (!MovoToTarget()) return;
      Arrive(*m_SelectedMedicineMachine);
      m_Animator->SetBool("StartOperate", true);
      if (habits_.switchesEffect) m_SelectedMedicineMachine->ActivateOperationEffect();
      m_AiWareHouseStates = Operate;
      return;
    case Operate:
      m_SelectedMedicineMachine->ClientService(m_PacientServiceSpeed * Time::Delta());
      if (m_SelectedMedicineMachine->IsPacientReadyForDiagnoze()) return;
      m_Animator->SetBool("StartOperate", false);
      Leave();
      if (habits_.switchesEffect) m_SelectedMedicineMachine->DisableOperationEffect();
      m_AiWareHouseStates = FindOperationSpot;
      return;
    case Upgrade: return;
  }
}

std::string RoamingDoctor::Activity() const {
  using enum AiOperationDoctorStates;
  switch (m_AiWareHouseStates) {
    case GoOperate: return "walking to a patient";
    case Operate: return habits_.serving;
    default: return "waiting for a patient";
  }
}

void AiProthesesDoctorController::Arrive(IMedicineMachine& /*station*/) {
  for (Object* tool : m_Tools) tool->SetActive(true);
}

void AiProthesesDoctorController::Leave() {
  for (Object* tool : m_Tools) tool->SetActive(false);
}

void AiRehabiliatationTrainerController::Arrive(IMedicineMachine& station) {
  // When several kinds match, the last one holds.
  for (const TrainerAnimTypes& kind : m_TrainerAnimTypes) {
    if (kind.m_DiagnozeType == station.ReturnDiagnozeType() && !kind.m_AnimationOverride.empty()) {
      m_Animator->SetOverrides(Random::Pick(kind.m_AnimationOverride));
    }
  }
}

}  // namespace bedside
