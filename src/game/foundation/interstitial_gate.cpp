/// The part of GameManager that decides whether, and how, an interstitial is shown.
#include "game/foundation/billboards.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "kit/partner/playvorn.h"
#include "kit/tavrix.h"

namespace bedside {

// Two sources count: the flag that a started pack sets, and the partner kit's own state.
bool GameManager::AreAdsOff() const { return m_IsAdShowDisable || Playvorn::noAds(); }

void GameManager::DisableAdsStartedPack() {
  // Set first, so that a countdown under way ends without an ad at its next tick.
  m_IsAdShowDisable = true;
  AdBannerManager::Instance()->DisableAdBanners();
  Tavrix::Ads().HideBanner();
  Save();
}

void GameManager::ShowInterstitial(const std::string& placement) {
  if (m_IsAdShowDisable || !Playvorn::InterstitialAvailable(placement)) return;
  if (Config().ActivateInterstitialTimer != 1) return Tavrix::Ads().ShowInterstitial(placement, LevelContext::Empty());
  // A request during a countdown is dropped, so one warning serves one ad.
  if (InterstitialEnumarator.IsRunning()) return;
  m_AdWarning->ActivateAdWarning();
  InterstitialEnumarator = StartRoutine(CountDownToInterstitial(placement));
}

// The placement is taken by value because the coroutine outlives the caller's string. A timer of 3
// shows 3, 2, 1, a second each; 0 goes straight to the ad.
Routine GameManager::CountDownToInterstitial(std::string placement) {
  for (int seconds = Config().InterstitialCounterTimer; seconds > 0; --seconds) {
    m_AdWarning->UpdateText(seconds);
    co_await RealSeconds(1);
    if (m_IsAdShowDisable) co_return m_AdWarning->DisableAdWarning();  // An offer was taken meanwhile.
  }
  // The callback ignores its bool, so closing and bonus follow either way.
  Tavrix::Ads().ShowInterstitial(placement, LevelContext::Empty(), [self = Ref(this)](bool) {
    if (self) self->StartRoutine(self->CloseAdWarning());
  });
}

Routine GameManager::CloseAdWarning() {
  co_await RealSeconds(1);
  // A new countdown may have begun during the pause, and then the warning on screen is its own.
  if (!InterstitialEnumarator.IsRunning()) m_AdWarning->DisableAdWarning();
  if (Config().InterstitialBonusSum > 0) {
    m_PayInterstitialBonus(Config().InterstitialBonusSum);
    m_AdWarning->SpawnReward();
  }
  if (IsStartedPackAvalableByLevel()) m_OnEnableStartedPackButton();
}

}  // namespace bedside
