/*
 * Fills a panel from a boost record and carries the player's choice back to
 * SpetcialUpgradesManager. Both panels go through Present, which ends any earlier offer and hands
 * back the button to reveal. A free press or a finished ad ends in Take, which closes the panel
 * before the manager starts the boost. The full-screen panel also holds the player still while it
 * is open.
 */
#include "game/progression/boost_panels.h"

#include "game/player/player_controller.h"
#include "game/progression/boost_manager.h"

namespace bedside {
namespace {

// Whole division drops the rest: 90 seconds reads as 1.
std::string WholeMinutes(int seconds) { return std::to_string(seconds / 60); }

}  // namespace

Object& BoostOffer::Present(const BoostRecord& boost) {
  // Withdraws an ad begun for the previous offer, which would otherwise end by taking this one.
  EndOffer();
  m_Data = &boost;
  picture->sprite = ui::Sprite::Model(boost.m_SpetcialUpgradeMesh);
  m_FreeButton->SetActive(false);
  m_WatchAdButton->SetActive(false);
  return boost.IsFree() ? *m_FreeButton : *m_WatchAdButton;
}

void BoostOffer::EndOffer() {
  m_Data = nullptr;
  ad_.Withdraw();
}

void BoostOffer::FreeSpetcialUpgrade() {
  if (m_Data) Take();
}

void BoostOffer::WatchAdForSpetcialUpgrade() {
  if (m_Data) ad_.Show(*this, m_Data->ReturnADWatchString(), [this] { Take(); });
}

void BoostOffer::Take() {
  // Clears the offer first, so a second press on either button finds no data and does nothing.
  EndOffer();
  Hide();
  SpetcialUpgradesManager::Instance()->ActivateSpetcialUpgrade(1);
}

void SpetcialUpgradesPanels::ActivatePanel(const BoostRecord& boost) {
  constexpr float kTakeDelay = 0.2f, kTakeSeconds = 0.4f, kCloseDelay = 1.5f;
  Object& take = Present(boost);
  header->text = boost.m_SpetcialUpgradeHeaderName;
  m_SpetcialUpgradeDescription->text = boost.m_SpetcialUpgradeDescription;
  duration->text = boost.IsFree() ? std::to_string(boost.m_SpetcialUpgradeActivationTime) + " sec"
                                  : WholeMinutes(boost.m_SpetcialUpgradeAfterAdsActivationTime) + " min";
  PlayerController::Instance()->DisableMovement();
  panel.Open();
  // Present left both buttons hidden, so a boost that is already running shows no way to take it
  // again.
  if (!boost.m_IsActive) tween::PopIn(take, kTakeSeconds).SetDelay(kTakeDelay);
  tween::PopIn(*m_CloseButton).SetDelay(kCloseDelay);
}

void SpetcialUpgradesPanels::DiActivatePanel() {
  EndOffer();
  Hide();
  SpetcialUpgradesManager::Instance()->ClosePanel();
}

void SpetcialUpgradesPanels::Hide() {
  panel.Close();
  PlayerController::Instance()->EnableMovement();
}

void SpetcialUpgradeWorldPanel::ActivatePanel(const BoostRecord& boost, const Object& anchor) {
  constexpr float kFreeStartScale = 0.5f, kAdStartScale = 0.2f;
  // Repeated calls while the panel is open stop here. Going on would run Present again and
  // withdraw an ad in progress.
  if (std::exchange(m_Activated, true)) return;
  Object& take = Present(boost);
  header->text = boost.m_SpetcialUpgradeWorldHeaderName;
  duration->text = WholeMinutes(boost.IsFree() ? boost.m_SpetcialUpgradeActivationTime
                                               : boost.m_SpetcialUpgradeAfterAdsActivationTime) +
                   " MIN";
  object().SetPosition(anchor.Position());
  tween::PopIn(object());
  // Ends any animation still running on the button, which would fight over the scale set below.
  tween::Kill(take);
  take.SetActive(true);
  take.SetLocalScale(boost.IsFree() ? kFreeStartScale : kAdStartScale);
  tween::Scale(take, 1, tween::kPopSeconds).SetEase(boost.IsFree() ? Ease::OutBack : Ease::OutCirc);
}

void SpetcialUpgradeWorldPanel::DisablePanel() {
  if (std::exchange(m_Activated, false)) tween::PopOut(object());
}

void SpetcialUpgradeWorldPanel::Hide() {
  // Cleared here as well, so that the panel can open again after its offer is taken.
  m_Activated = false;
  object().SetActive(false);
}

}  // namespace bedside
