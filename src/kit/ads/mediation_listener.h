/// Turns the mediation service's events into analytics events. It only reports; reloading is the loaders' work.
#pragma once

#include <vector>

#include "kit/ads/ads_environment.h"

namespace bedside {

class ApplovinMaxCallbackListener {
 public:
  explicit ApplovinMaxCallbackListener(const AdsEnvironment& env);
  ApplovinMaxCallbackListener(const ApplovinMaxCallbackListener&) = delete;

 private:
  PerAdType<bool> _fistLoadedAds;
  std::vector<Subscription> subscriptions_;
};

}  // namespace bedside
