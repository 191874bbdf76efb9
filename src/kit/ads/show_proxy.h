/// Follows one full-screen ad from its show to its end, and reports the outcome once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/ads/ads_environment.h"
#include "kit/ads/ads_loader.h"

namespace bedside {

class AdsProxy : public std::enable_shared_from_this<AdsProxy> {
 public:
  /// `shown` differs from `requested` when an interstitial takes the place of a rewarded ad.
  AdsProxy(const AdsEnvironment& env, IAdsLoader& loader, AdType requested, AdType shown, std::string placementId,
           AdCallback resultCallback)
      : env_(env),
        loader_(loader),
        requested_(requested),
        shown_(shown),
        _placementId(std::move(placementId)),
        _resultCallback(std::move(resultCallback)),
        succeeded_(shown == AdType::Interstitial) {}

  void Run();

 private:
  void SubscribeToAdEvents();
  void Complete(bool success);

  const AdsEnvironment& env_;
  IAdsLoader& loader_;
  AdType requested_;
  AdType shown_;
  std::string _placementId;
  AdCallback _resultCallback;
  /// What closing the ad now would report: an interstitial has no reward to wait for.
  bool succeeded_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace bedside
