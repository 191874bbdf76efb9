/// Keeps interstitials away from the start of play and from other ads.
#pragma once

#include "kit/ads/ads_environment.h"
#include "kit/ads/ads_service.h"

namespace bedside {

class RateLimitedAdsService final : public ForwardingAdsService {
 public:
  RateLimitedAdsService(IAdsService& inner, const AdsEnvironment& env) : _impl(inner), env_(env) {}

  void ShowInterstitial(const std::string& id, const LevelContext& level, AdCallback action) override;
  void ShowInterstitialForced(const std::string& id, const LevelContext& level, AdCallback action) override;
  bool IsInterstitialReadyForShow() override { return _impl.IsInterstitialReady() && CanShowInterstitial(); }
  void ShowRewardedAd(const std::string& id, AdCallback action, const LevelContext& level) override;

 private:
  IAdsService& Inner() override { return _impl; }
  bool CanShowInterstitial();

  IAdsService& _impl;
  const AdsEnvironment& env_;
  // Real seconds since start-up. Both begin at 0, so their windows also count from the start.
  double _lastInterstitialPerformedAt = 0;
  double _lastRewardedPerformedAt = 0;
};

}  // namespace bedside
