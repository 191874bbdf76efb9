/*
 * Keeps a station's bar, label and rug in step with the patient being served. Open makes it ready,
 * repeated ClientService calls fill the bar, and the call that finds it full hands over to the
 * derived class's CompleteService. Close shrinks the station away until the next Open.
 */
#include "game/rooms/timed_station.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/audio/sounds.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"
#include "game/items/rug_plane.h"
#include "game/rooms/money_pile.h"

namespace bedside {

void TimedStation::OnCreate() {
  m_Label = &TakeHiddenLabel(m_LabelEnum);
  m_CostumerServiceTimer = m_Label->object().Get<UIBarTimer>();
}

void TimedStation::ClientService(float amount) {
  if (!m_PacientReadyForDiagnoze || !PrepareService()) return;
  const float needed = ServiceNeeded(amount);
  // Completion comes one call after the time is reached: with 3 needed and 0.5 added a call, six
  // calls fill the bar and the seventh completes.
  if (m_ClientServiceTime < needed) {
    m_CostumerServiceTimer->IncreaseTimerFillAmount(m_ClientServiceTime / needed);
    // It ticks only under the player's own hands, an octave up as the bar fills.
    if (m_Collider->IsEnabled()) The::Sounds->TimerSfx(1 + m_ClientServiceTime / needed);
    m_ClientServiceTime += rule_ == Rule::BySpeed ? amount : Time::Delta();
    return;
  }
  // Everything is cleared before CompleteService, so that it can already ask for the next patient.
  m_ClientServiceTime = 0;
  m_CostumerServiceTimer->ResetFillAmountImage();
  m_PacientReadyForDiagnoze = false;
  m_Label->DisableLabel();
  CompleteService();
}

void TimedStation::ActivateRugPlane() {
  if (std::exchange(m_IsActiveRugPlane, true)) return;
  ActivateOperationEffect();
  m_RugPlane->ActivateRugPlane();
}

void TimedStation::DiActivateRugPlane() {
  if (!std::exchange(m_IsActiveRugPlane, false)) return;
  DisableOperationEffect();
  m_RugPlane->DiActivateRugPlane();
}

void TimedStation::ActivateLabel() {
  switch (staffLabel_) {
    case StaffLabel::WhenReady:
      if (m_PacientReadyForDiagnoze) m_Label->LabelActivation(*m_LabelPosition);
      break;
    case StaffLabel::Always: m_Label->LabelActivation(*m_LabelPosition); break;
    case StaffLabel::AtStaffPoint: m_Label->LabelActivation(*m_LabelAIPosition); break;
  }
}

void TimedStation::BecomeReady() {
  m_PacientReadyForDiagnoze = true;
  m_Label->LabelActivation(*m_LabelPosition);
}

void TimedStation::Open() {
  // Drops a shrink still running from Close, whose completion would turn off the reopened
  // station's collider.
  tween::Kill(object());
  object().SetActive(true);
  object().SetLocalScale(Vec3{1});
  m_Collider->SetEnabled(!m_ClosedToPlayer);
  if (!m_ClosedToPlayer) m_DiagnozeRug->SetActive(true);
  // Reset directly, so the next ActivateRugPlane takes effect even if the last was not undone.
  m_IsActiveRugPlane = false;
  BecomeReady();
}

void TimedStation::Close(Closing closing) {
  constexpr float kShrinkSeconds = 0.3f;
  if (!m_ClosedToPlayer) m_DiagnozeRug->SetActive(false);
  tween::Scale(object(), 0, kShrinkSeconds).SetEase(Ease::InBack).OnComplete([this, closing] {
    m_Collider->SetEnabled(false);
    if (closing == Closing::Deactivate) object().SetActive(false);
  });
}

void TimedStation::PayHere(int bills) const {
  if (m_ClientPay) m_ClientPay->ClientPay(1, bills, nullptr);
}

void TimedStation::CloseToPlayer() {
  constexpr float kShrinkSeconds = 0.35f;
  // Later calls of Open read this and leave the collider and the rug off.
  m_ClosedToPlayer = true;
  m_Collider->SetEnabled(false);
  m_LabelPosition = m_LabelAIPosition;
  tween::PopOut(*m_DiagnozeRug, kShrinkSeconds);
}

}  // namespace bedside
