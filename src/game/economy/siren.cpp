/*
 * Opens the rush hour offer when the doctor steps on the pad, and closes it when he leaves or the
 * pad goes. SirenaObject follows the manager's events for the siren and the pad;
 * RushHourWorldPanel animates the two buttons and passes presses back to the manager. When a buff
 * starts, the manager withdraws the pad, and the panel closes with it.
 */
#include "game/economy/siren.h"

#include "engine/ui/text.h"
#include "game/economy/rush_hour.h"
#include "game/foundation/game_config.h"
#include "game/items/rug_plane.h"

namespace bedside {

void RushHourWorldPanel::ActivatePanel(const Object& position) {
  constexpr float kSmall = 0.2f, kStepSeconds = 0.3f, kPackDelay = 0.4f, kPackSeconds = 0.4f;
  // A repeated call while the panel is open must not restart the entrance.
  if (std::exchange(m_Activated, true)) return;
  object().SetPosition(position.Position());
  // Whole minutes only: 300 seconds reads "5 MIN", and 90 reads "1 MIN".
  m_AdButtonTimerText->text = std::to_string(Config().RushHourDuration / 60) + " MIN";
  // A closing animation may still be running; it is stopped and its scale undone before the panel
  // shows again.
  tween::Kill(*body);
  body->SetLocalScale(1);
  body->SetActive(true);

  // The ad's button appears in the middle, and moves over for the pack's.
  m_WatchAddButton->SetLocalPosition({0, watchPlace_.y, 0});
  m_WatchAddButton->SetLocalScale(kSmall);
  m_RushHourDescription->SetLocalScale(0);
  entrance_.Kill();
  // The ad's button grows until 0.3 s and moves until 0.6 s, then the description grows until 0.9
  // s. The pack's button pops in from 0.4 to 0.8 s, while the other is making room.
  entrance_ = tween::Sequence()
                  .SetOwner(*this)
                  .Append(tween::Scale(*m_WatchAddButton, 1, kStepSeconds).SetEase(Ease::OutCirc))
                  .Append(tween::LocalMove(*m_WatchAddButton, watchPlace_, kStepSeconds).SetEase(Ease::OutBack))
                  .Append(tween::Scale(*m_RushHourDescription, 1, kStepSeconds).SetEase(Ease::OutBack));
  tween::PopIn(*packButton, kPackSeconds).SetDelay(kPackDelay);
}

void RushHourWorldPanel::DisablePanel() {
  if (std::exchange(m_Activated, false)) tween::PopOut(*body);
}

void RushHourWorldPanel::WatchAddForGettingRushHourBuff() {
  // The button can still be on screen while the panel pops out; a press then does nothing.
  if (m_Activated) SirenaManager::Instance()->WatchAdToGetBuff();
}

void RushHourWorldPanel::OpenRushHourOfferPanel() { SirenaManager::Instance()->ActivateRushHourOffer(); }

void SirenaObject::OnEnable() {
  SirenaManager& manager = *SirenaManager::Instance();
  Listen(manager.m_ActivateSirena, &SirenaObject::ActivateSirena);
  Listen(manager.m_ActivateRugPlane, &SirenaObject::ActivateDiactivateRugPlane);
  // It may be revealed in the middle of an event.
  ActivateSirena(manager.GetIsSirenaActive());
  ActivateDiactivateRugPlane(manager.IsAdOnOffer());
}

void SirenaObject::ActivateWorldPanel() {
  if (!SirenaManager::Instance()->IsAdOnOffer()) return;
  m_RugPlane->SetLit(true);
  worldPanel->ActivatePanel(*m_LabelPosition);
}

void SirenaObject::DiActivateWorldPanel() {
  m_RugPlane->SetLit(false);
  worldPanel->DisablePanel();
}

void SirenaObject::ActivateSirena(bool active) {
  m_MeshSirena->SetActive(active);
  m_MeshDefaultSirena->SetActive(!active);
}

void SirenaObject::ActivateDiactivateRugPlane(bool active) {
  m_RugPlane->object().SetActive(active);
  // Showing the pad opens nothing by itself; the panel waits for ActivateWorldPanel.
  if (!active) worldPanel->DisablePanel();
}

}  // namespace bedside
