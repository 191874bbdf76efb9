/// Which record each of the mediation service's events becomes.
#include "kit/ads/mediation_listener.h"

#include <fmt/core.h>

namespace bedside {

// Subscribes to four events of the mediation service and tracks an analytics record for them
// through `env`. The handlers keep references to `env`, and one keeps `this`, so both must stay in
// place while the subscriptions last.
ApplovinMaxCallbackListener::ApplovinMaxCallbackListener(const AdsEnvironment& env) {
  IAdMediation& mediation = env.Mediation();
  subscriptions_.push_back(mediation.revenue_paid.Subscribe([&env](AdType type, const MediatedAd& ad) {
    // A revenue of exactly 0 is also refused, so it gives a warning and no record.
    if (ad.revenue <= 0) return env.Warn(fmt::format("Illegal revenue [{}]", ad.revenue));
    env.Track(AdRevenuePaidEvent{type, ad.ad_unit, ad});
  }));
  subscriptions_.push_back(mediation.loaded.Subscribe([this, &env](AdType type, const MediatedAd& ad) {
    // `exchange` sets the mark and returns the old one: the first load of a format is tracked
    // twice, as first and as loaded, and later loads once.
    if (!std::exchange(_fistLoadedAds[type], true)) env.Track(AdFirstLoadEvent{type, ad.ad_unit, ad});
    env.Track(AdLoadedEvent{type, ad.ad_unit, ad});
  }));
  subscriptions_.push_back(
      mediation.load_failed.Subscribe([&env](AdType type, const std::string& unit, const AdError& error) {
        env.Track(AdLoadFailedEvent{type, unit, error});
      }));
  subscriptions_.push_back(mediation.review_creative_generated.Subscribe(
      [&env](AdType type, const MediatedAd& ad, const std::string& creative_id) {
        env.Track(AdReviewCreativeIdGeneratedEvent{ad.ad_unit, creative_id, type});
      }));
}

}  // namespace bedside
