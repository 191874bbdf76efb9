/// How every reward is traded for a video ad.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bedside {

class Component;

/// A member of the component that makes the offer:
///
///     ad_.Show(*this, AdPlacements::AD_REWARDED_CASH_BAG, [this] { Claim(); });
class RewardedAd {
 public:
  static bool IsReady();

  /// Calls `grant` once the ad has been watched to its end, or at once if the developer has switched ads off. Nothing
  /// happens when no ad is ready, it is cut short, or `owner` is gone by then. Ads that overlap grant once in all.
  void Show(const Component& owner, const std::string& placement, std::function<void()> grant);
  /// The offer was settled some other way: an ad that is still playing will grant nothing.
  void Withdraw() { offer_.reset(); }

 private:
  struct Offer {};

  std::shared_ptr<Offer> offer_;
};

}  // namespace bedside
