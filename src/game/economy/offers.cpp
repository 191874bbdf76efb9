/*
 * Gives each offer its price and what follows once it is taken. Three of them only pass the news
 * on to the side bar, while WelcomeBackOffer and NewFloorOffer run their own windows from saved
 * server times. Both wait until the time is known before they judge a window, unless
 * ActivateAllOffers is 1, which shows their buttons at once and without a countdown.
 */
#include "game/economy/offers.h"

#include "game/economy/sidebar_buttons.h"
#include "game/economy/time_window.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/server_time.h"
#include "game/hud/text_timer.h"

namespace bedside {

OfferPanel::Contents StartedPack::Price() const {
  return {Config().StarterPackMoneyCount, Config().StarterPackTicketCount, Config().StarterPackGemCount};
}

void StartedPack::OnTaken() {
  GameManager::Instance()->DisableAdsStartedPack();
  sidebar->DisableStarterPackButton();
}

// This offer has no Price of its own, so accepting it grants no currency; its whole effect is
// here.
void NoAdsPack::OnTaken() {
  GameManager::Instance()->DisableAdsStartedPack();
  sidebar->DisableNoAdsPackButton();
}

OfferPanel::Contents CashOfferPanel::Price() const {
  // The configured minimum holds when the bags come to less: 1500 from bags against a minimum of
  // 2000 pays 2000.
  return {.money = std::max(Bags(Config().CashOfferMoneyMultiplaier), Config().CashOfferMinMoneySum)};
}

void CashOfferPanel::OnTaken() { sidebar->DisableCashPackButton(); }

OfferPanel::Contents WelcomeBackOffer::Price() const {
  return {Bags(Config().WelcomeBackOfferCashBagMultiplaier), Config().WelcomeBackOfferTicketCount};
}

void WelcomeBackOffer::OnApplicationPause(bool paused) {
  // Stopped on resume as well as on pause, so that two checks never run side by side.
  check_.Stop();
  if (!paused) check_ = StartRoutine(CheckAfterResume());
}

Routine WelcomeBackOffer::CheckAfterResume() {
  // The first frame is as long as the whole pause, and would use the new countdown up.
  co_await NextFrame();
  co_await NextFrame();
  co_await CheckOnceTimeIsKnown();
}

Routine WelcomeBackOffer::CheckOnceTimeIsKnown() {
  if (Config().ActivateAllOffers != 1) co_await TimeKnown();
  CheckIsPass2Days();
}

void WelcomeBackOffer::CheckIsPass2Days() {
  if (Config().ActivateAllOffers == 1) return m_Button->Show();
  if (!IsTimeKnown()) return;
  const int64_t now = ServerTime::Get();
  const int length = Config().WelcomeBackOfferActiveTime;
  // With no earlier start on record there is no absence to measure, so the first run only leaves
  // its stamp.
  if (m_GameLaunchTime > 0) {
    if (m_ButtonActivationTime > 0 && SecondsLeft(m_ButtonActivationTime, length) > 0) {
      // The opening time serves as the window's name. If the offer was taken in this window the
      // two are equal, and the button stays away until a new window opens.
      if (taken_in_window_ != m_ButtonActivationTime) m_Button->ShowFor(SecondsLeft(m_ButtonActivationTime, length));
    } else if (now - m_GameLaunchTime >= Config().WelcomeBackOfferDelayTime) {
      ActivatePanelWhenFree();
      m_Button->ShowFor(length);
      m_ButtonActivationTime = now;
    }
  }
  // Moved at every check, so an absence is measured from the last start or resume, not from the
  // moment of leaving.
  m_GameLaunchTime = now;
  SaveOne(*this);
}

void WelcomeBackOffer::OnTaken() {
  m_Button->Hide();
  taken_in_window_ = m_ButtonActivationTime;
  SaveOne(*this);
}

SaveState WelcomeBackOffer::CaptureState() const {
  return {{"game_launch_time", m_GameLaunchTime},
          {"button_activation_time", m_ButtonActivationTime},
          {"taken_in_window", taken_in_window_}};
}

void WelcomeBackOffer::RestoreState(const SaveState& state) {
  state.Read("game_launch_time", m_GameLaunchTime);
  state.Read("button_activation_time", m_ButtonActivationTime);
  state.Read("taken_in_window", taken_in_window_);
}

OfferPanel::Contents NewFloorOffer::Price() const {
  return {Bags(Config().NewFloorOfferCashBagMultiplaier), Config().NewFloorOfferTicketCount};
}

Routine NewFloorOffer::Appear() {
  constexpr float kFirstVisitDelay = 4;
  const int length = Config().NewFloorOfferActiveTime;
  if (Config().ActivateAllOffers == 1) {
    m_PanelUITextTimer->InitTimer(length);
    co_return m_Button->Show();
  }
  if (m_FloorIndex == 1 || taken_ == 1) co_return;
  co_await TimeKnown();
  // The flag falls and the window opens in the same save, so a later visit takes up the running
  // window instead of starting another.
  if (std::exchange(m_FirstTimeShowPanel, false)) {
    ActivatePanelWhenFree(kFirstVisitDelay);
    m_ButtonActivationTime = ServerTime::Get();
    SaveOne(*this);
  }
  // Both countdowns get the same remainder: in a window of 3600 seconds, a visit 1000 seconds
  // after the opening shows 2600.
  if (const int left = SecondsLeft(m_ButtonActivationTime, length); left > 0) {
    m_Button->ShowFor(left);
    m_PanelUITextTimer->InitTimer(left);
  }
  // The countdowns run on real time, and end up to a second after the server's clock has closed the window; so the
  // window is read again until it is over, and the offer goes with it to the second.
  while (SecondsLeft(m_ButtonActivationTime, length) > 0) co_await NextFrame();
  // Also reached when the window was over on arrival or the offer was taken meanwhile; hiding a
  // hidden button does nothing.
  m_Button->Hide();
  if (panel.IsOpen()) DiActivatePanel();
}

void NewFloorOffer::OnTaken() {
  taken_ = 1;
  m_Button->Hide();
  SaveOne(*this);
}

SaveState NewFloorOffer::CaptureState() const {
  return {{"offer_Bought", taken_},
          {"first_time_show_panel", m_FirstTimeShowPanel},
          {"button_activation_time", m_ButtonActivationTime}};
}

void NewFloorOffer::RestoreState(const SaveState& state) {
  state.Read("offer_Bought", taken_);
  state.Read("first_time_show_panel", m_FirstTimeShowPanel);
  state.Read("button_activation_time", m_ButtonActivationTime);
}

}  // namespace bedside
