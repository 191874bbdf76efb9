/*
 * Pops the bubble over a waiting chair in and out, while IsLabelActivate tells whether its
 * occupant has settled and has no active prescription yet.
 */
#include "game/rooms/waiting_label.h"

#include "game/hud/label_manager.h"
#include "game/patients/patient.h"

namespace bedside {

void ShowWaitingUI::OnCreate() { m_Label = &TakeHiddenLabel(m_LabelEnum); }

bool ShowWaitingUI::IsLabelActivate() const {
  const AiPatientController* patient = m_AiPatientActivite->ReturnAiController();
  return patient && !patient->IsReceptActivated() &&
         patient->ReturnControllState() == AiPatientController::AiControllerStates::LoopActivitie;
}

void ShowWaitingUI::ActivateLabel() {
  // The exchange sets the flag and returns its old value, so repeated calls do not restart the
  // animation.
  if (std::exchange(m_ReceptIsActivated, true)) return;
  m_Label->object().SetPosition(m_LabelPosition->Position());
  tween::PopIn(m_Label->object());
}

void ShowWaitingUI::DisableLabel() {
  if (std::exchange(m_ReceptIsActivated, false)) tween::PopOut(m_Label->object());
}

}  // namespace bedside
