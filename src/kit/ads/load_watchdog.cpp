/// The watchdog's rounds.
#include "kit/ads/load_watchdog.h"

#include <fmt/core.h>

#include "kit/sdk/device_facts.h"

namespace bedside {

// Sleeps for the cooldown, then checks the two full-screen formats, round after round. `Check`
// logs an error for an enabled format that has no ad, no load running and no retry due while no ad
// is being watched. An exception ends that round but not the loop.
Routine AdLoadWatchdog::UpdateTask() {
  while (true) {
    co_await RealSeconds(_cooldown);
    // Tested straight after the wait, before the services are touched.
    if (cancelled_) co_return;
    try {
      Check(AdType::Interstitial, &IAdsService::IsInterstitialReady);
      Check(AdType::Rewarded, &IAdsService::IsRewardedAdReady);
    } catch (...) {
      env_.services.Logger.LogError(fmt::format("[{}] exception in update task ", AdLoadWatcherPrefix),
                                    Failure::Current().message);
    }
  }
}

void AdLoadWatchdog::Check(AdType type, bool (IAdsService::*is_ready)()) {
  if (!env_.config.Enabled(type) || _reportedAds[type]) return;
  if (_adsLoader.IsLoading(type) || _adsLoader.IsWaitingToStartLoad(type)) return;
  if (_adsLoader.Context().IsWatchingAd || (_adsService.*is_ready)()) return;
  env_.services.Logger.LogError(AdLoadWatcherPrefix,
                                fmt::format("{} not ready but not loading or showing, internet status [{}]",
                                            kAdLogNames[type], Service<IDeviceFacts>()->Reachability()));
  // Set after the logging, so if that throws, the next round tries again.
  _reportedAds[type] = true;
}

}  // namespace bedside
