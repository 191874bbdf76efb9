/*
 * Finds a station with a ready patient, keeps it as the selected one, and leaves the service to
 * the station doctor's steps. Arrive and Leave put each doctor's tools or clips around that
 * service.
 */
#include "game/staff/roaming_doctor.h"

#include "engine/core/random.h"
#include "game/rooms/station.h"

namespace bedside {

void RoamingDoctor::FindStation() {
  WalkHome();
  // Null when nobody is ready, which keeps him in this step to search again.
  m_SelectedMedicineMachine =
      FirstOf(m_MedicineMachines, [](const IMedicineMachine& station) { return station.IsPacientReadyForDiagnoze(); });
  if (m_SelectedMedicineMachine) Go(Step::GoOperate, m_SelectedMedicineMachine->ReturnAiMovingPosition());
}

std::string RoamingDoctor::Activity() const {
  return State() == Step::Operate ? habits_.serving : ErrandWorker::Activity();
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
    // A kind without clips is passed over, so Pick never gets an empty list.
    if (kind.m_DiagnozeType == station.ReturnDiagnozeType() && !kind.m_AnimationOverride.empty()) {
      m_Animator->SetOverrides(Random::Pick(kind.m_AnimationOverride));
    }
  }
}

}  // namespace bedside
