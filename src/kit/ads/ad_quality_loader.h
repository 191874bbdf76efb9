/// The outermost loader layer: it has the ads watched for quality, and replaces one that gets blocked.
#pragma once

#include "kit/ads/ads_environment.h"
#include "kit/ads/ads_loader.h"
#include "kit/sdk/ad_quality.h"

namespace bedside {

/// Starts the ad-quality service, if the remote configuration asks for it.
void InitAppHarbr(const AdsEnvironment& env);

class AppHarbrAdsLoader final : public AdsLoaderDecorator {
 public:
  AppHarbrAdsLoader(IAdsLoader& inner, const AdsEnvironment& env) : AdsLoaderDecorator(inner), env_(env) {}

  void Initialize(AdType type) override;
  void Request(AdType type) override;

 private:
  struct Watch {
    int blocks_in_a_row = 0;
    Subscription on_blocked, on_analyzed;
  };

  bool IsWatched(AdType type) const;
  void OnBlocked(AdType type, const AdIncident& incident);

  const AdsEnvironment& env_;
  PerAdType<Watch> watches_;
};

}  // namespace bedside
