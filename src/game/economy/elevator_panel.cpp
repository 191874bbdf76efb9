/*
 * Shows a row for each floor and lets the player travel there or collect the money stored there.
 * The rows keep no amounts of their own: each refresh reads the offline earnings, the wallet and
 * the scene list again. ElevatorPanel refreshes them on opening and, while open, whenever the
 * earnings event fires; the HUD mark follows that event even while the list is closed.
 */
#include "game/economy/elevator_panel.h"

#include "engine/core/application.h"
#include "game/currency/wallet.h"
#include "game/economy/offline_earnings.h"
#include "game/foundation/ad_placements.h"
#include "game/foundation/scene_loader.h"
#include "game/hud/label_widgets.h"

namespace bedside {

bool UIFloorButton::IsAvailable() const {
  // Floors are numbered from 1 but the earnings are indexed from 0, so floor 3 asks for index 2. A
  // floor that is unlocked but has no scene counts as unavailable.
  return offline->IsUnlocked(Index()) && App().scenes.Has(floor.floorSceneName);
}

bool UIFloorButton::HasMoneyToCollect() const {
  // The threshold is inclusive: with a cap of 1000, 750 is enough and 749 is not.
  return !m_IsCurrentScene && IsAvailable() && offline->ReturnProcentCollectedMoney(Index()) >= kCollectFrom;
}

void UIFloorButton::UpdateRewardButton() {
  const bool built = App().scenes.Has(floor.floorSceneName), elsewhere = IsAvailable() && !m_IsCurrentScene;
  built ? comingSoon->object().SetActive(false) : comingSoon->ActivateLabel();
  lockIcon->SetActive(!IsAvailable() && !m_IsCurrentScene);
  goButton->SetActive(elsewhere);
  newFloor->SetActive(elsewhere && offline->ReturnLevel(Index()) == OfflineManager::kNotEarning);

  const int stored = offline->ReturnCost(Index());
  // Any stored amount is shown, while the collect buttons below wait for the threshold, so a row
  // can show money with no way to collect it yet.
  moneyText->SetActive(elsewhere && stored > 0);
  floorCollectedCashText->text = std::to_string(stored);

  const bool hasTicket = Wallet().ReturnTicket() >= 1;
  ticketButton->SetActive(HasMoneyToCollect() && hasTicket);
  videoRewardButton->SetActive(HasMoneyToCollect() && !hasTicket);
  floorCollectRewardCashText->text = std::to_string(offline->ReturnRewardCost(Index()));
  floorCollectedTickerCashText->text = floorCollectRewardCashText->text;
}

void UIFloorButton::OnButtonSelected() {
  if (IsAvailable() && !m_IsCurrentScene) onFloorSelected(floor.floorIndex);
}

void UIFloorButton::OnRewardButtonSelected() {
  // Checked again at the tap, as the money may have been collected since the row was last drawn.
  if (!HasMoneyToCollect()) return;
  // What the button shows decides: tickets that landed since must not be spent by a tap on "Watch".
  if (!ticketButton->IsActiveSelf() || Wallet().ReturnTicket() < 1) {
    return ad_.Show(*this, AdPlacements::AD_REWARDED_COLLECT_FLOOR_MONEY, [this] { Collect(); });
  }
  ad_.Withdraw();
  Wallet().RemoveTicket(1);
  Collect();
}

void UIFloorButton::Collect() { offline->RewardCollectFloorMoney(Index()); }

void ElevatorPanel::OnEnable() {
  Listen(m_OfflineManager->m_ShowCanCollectMoneyButton, [this] {
    CheckIfActivateRewardCollectButtonUI();
    if (floorSelectPopup.IsOpen()) UpdateButtons();
  });
}

void ElevatorPanel::ShowPopup() {
  if (floorSelectPopup.IsOpen()) return;
  floorSelectPopup.Open();
  UpdateButtons();
  for (const UIFloorButton* row : floorButtons) {
    if (row->m_IsCurrentScene) scrollRect->Reveal(*row->object().Get<ui::Widget>());
  }
}

void ElevatorPanel::UpdateButtons() {
  for (UIFloorButton* row : floorButtons) row->UpdateRewardButton();
}

void ElevatorPanel::GoToFloor(int floor) {
  // The save comes before the scene change is requested, so that this floor's earnings are written
  // while its manager is still there.
  m_OfflineManager->Save();
  SceneLoader::Instance->LoadSceneWithAnim(FloorSceneName(floor));
}

void ElevatorPanel::CheckIfActivateRewardCollectButtonUI() {
  showCollectRewardButton->SetActive(std::ranges::any_of(floorButtons, &UIFloorButton::HasMoneyToCollect));
}

}  // namespace bedside
