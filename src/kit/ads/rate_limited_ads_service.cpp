/// The three windows in which no interstitial is shown.
#include "kit/ads/rate_limited_ads_service.h"

#include <fmt/core.h>

#include "engine/core/time.h"

namespace bedside {
namespace {

/// Notes when an ad closed with success, and passes the outcome on.
AdCallback Stamping(double& performed_at, AdCallback action) {
  // The time is written before the caller's action runs, so an interstitial asked for from inside
  // that action already meets the new window. The reference points into the service, which must
  // outlive the callback.
  return [&performed_at, action = std::move(action)](bool success) {
    if (success) performed_at = Time::RealtimeSinceStartup();
    if (action) action(success);
  };
}

}  // namespace

void RateLimitedAdsService::ShowInterstitial(const std::string& id, const LevelContext& level, AdCallback action) {
  if (CanShowInterstitial()) return ShowInterstitialForced(id, level, std::move(action));
  // A refusal is reported at once as no success, and it leaves the stamps alone.
  if (action) action(false);
}

// Skips the windows but still stamps a success, so a forced interstitial holds back the next
// ordinary one.
void RateLimitedAdsService::ShowInterstitialForced(const std::string& id, const LevelContext& level,
                                                   AdCallback action) {
  _impl.ShowInterstitial(id, level, Stamping(_lastInterstitialPerformedAt, std::move(action)));
}

void RateLimitedAdsService::ShowRewardedAd(const std::string& id, AdCallback action, const LevelContext& level) {
  _impl.ShowRewardedAd(id, Stamping(_lastRewardedPerformedAt, std::move(action)), level);
}

bool RateLimitedAdsService::CanShowInterstitial() {
  const AdConfig& config = env_.services.Data.AdConfig();
  const double now = Time::RealtimeSinceStartup();
  // With a window of 30 s and an interstitial closed at 100 s, a call at 120 s gives 20 and is
  // refused; at 130 s it gives 30, which is not below the window, and passes.
  const double since_inter = now - _lastInterstitialPerformedAt;
  const double since_reward = now - _lastRewardedPerformedAt;
  std::string window;
  // The windows are tested in turn, and just the first one that applies is logged.
  if (now < config.skipAfterAppStart) {
    window = fmt::format("skipAfterAppStart: {} | Seconds since start: {:.2f}", config.skipAfterAppStart, now);
  } else if (since_inter < config.skipAfterAnyInterstitial) {
    window = fmt::format(
        "skipAfterAnyInterstitial: {} | Seconds since inter: {:.2f} | Seconds since start: {:.2f} | "
        "Last inter at: {:.2f}",
        config.skipAfterAnyInterstitial, since_inter, now, _lastInterstitialPerformedAt);
  } else if (since_reward < config.skipAfterAnyRewarded) {
    window = fmt::format(
        "skipAfterAnyRewarded: {} | Seconds since reward: {:.2f} | Seconds since start: {:.2f} | "
        "Last rewarded at: {:.2f}",
        config.skipAfterAnyRewarded, since_reward, now, _lastRewardedPerformedAt);
  } else {
    // Past the windows the answer still depends on a loaded ad, and a missing one is not logged as
    // rate limiting.
    return _impl.IsInterstitialReady();
  }
  env_.Log("Interstitial rate-limited | " + window);
  return false;
}

}  // namespace bedside
