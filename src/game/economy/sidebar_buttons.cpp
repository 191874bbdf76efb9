/*
 * Puts the side offers in order: while ads are on, the starter pack comes first, and the no-ads
 * and cash buttons follow once it is no longer available. A first check runs after a second and
 * once the server time is known, then the cash offer is tried again every minute. The timers
 * decide what may appear and for how long.
 */
#include "game/economy/sidebar_buttons.h"

#include "engine/core/time.h"
#include "game/economy/offer_timers.h"
#include "game/economy/time_window.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"

namespace bedside {

void SidebarButtons::OnEnable() {
  Listen(GameManager::Instance()->m_OnEnableStartedPackButton, &SidebarButtons::ActivateStarterPackButton);
}

void SidebarButtons::OnFirstFrame() {
  if (Config().ActivateAllOffers == 1) {
    for (OfferButton* button : {starterPackButton, noAdsButton, cashButton}) button->Show();
  } else {
    StartRoutine(FirstCheck());
  }
}

Routine SidebarButtons::FirstCheck() {
  co_await RealSeconds(1);
  co_await TimeKnown();
  CheckOfferActivation();
}

void SidebarButtons::OnFrame() {
  constexpr float kCheckSeconds = 60;
  time += Time::Delta();
  if (time < kCheckSeconds) return;
  time = 0;
  const OfferTimerManager& timers = *m_OfflineTimeManager;
  if (timers.CanActivateCashOffer() && !timers.CanActivateStartedPack()) CheckOfferActivation();
}

void SidebarButtons::CheckOfferActivation() {
  OfferTimerManager& timers = *m_OfflineTimeManager;
  if (!IsTimeKnown()) return;
  // With ads already off, the starter pack holds nothing back and the no-ads button is skipped.
  if (!GameManager::Instance()->AreAdsOff()) {
    if (timers.CanActivateStartedPack()) return;
    noAdsButton->Show();
  }
  // A button that is already showing must not have its activation time saved again.
  if (cashButton->IsShown() || !timers.CanActivateCashOffer()) return;
  timers.SaveCashOfferActivationTime();
  cashButton->ShowFor(timers.ReturnCashOfferLeftTime());
}

Routine SidebarButtons::OfferStarterPack() {
  co_await TimeKnown();
  GameManager& game = *GameManager::Instance();
  OfferTimerManager& timers = *m_OfflineTimeManager;
  // Tested after the wait, since ads may have been switched off or the button shown in the
  // meantime.
  if (game.AreAdsOff() || starterPackButton->IsShown() || !timers.CanActivateStartedPack()) co_return;
  if (!game.m_FirstTimeStarterPackShown && Config().StarterPackFirstShow == 1) {
    // The flag is saved before the panel is requested, so the panel opens by itself only once.
    game.m_FirstTimeStarterPackShown = true;
    game.Save();
    starterPack->ActivatePanelWhenFree();
  }
  timers.SaveFirstStartedPackActivationTime();
  starterPackButton->ShowFor(timers.ReturnStartedPackLeftTime());
}

void SidebarButtons::DisableCashPackButton() {
  // Hiding alone is not enough: the check in OnFrame brings the button back as soon as the timers
  // allow it.
  m_OfflineTimeManager->DelayCashOfferShowTime();
  cashButton->Hide();
}

}  // namespace bedside
