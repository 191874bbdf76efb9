/// The loader layer that sends one pre-bid for each format, ahead of that format's first request.
#pragma once

#include <memory>

#include "kit/ads/ads_environment.h"
#include "kit/ads/ads_loader.h"
#include "kit/sdk/pre_bidding.h"

namespace bedside {

class AmazonAdsLoader final : public AdsLoaderDecorator {
 public:
  static constexpr const char* AmazonAdResponseKey = "amazon_ad_response";
  static constexpr const char* AmazonAdErrorKey = "amazon_ad_error";

  /// Starts the pre-bidding service, if the store entry has an application there.
  AmazonAdsLoader(IAdsLoader& inner, const AdsEnvironment& env);

  void Initialize(AdType type) override;
  void Request(AdType type) override;
  bool IsLoading(AdType type) const override { return bids_[type].in_flight || _impl.IsLoading(type); }

 private:
  struct Bid {
    std::unique_ptr<IPreBidRequest> request;
    PreBidSlot::Kind kind = PreBidSlot::Kind::Banner;
    bool sent = false;
    bool in_flight = false;
  };

  bool IsEnabled() const { return !env_.config.Amazon().appId.empty(); }
  PreBidSlot SlotOf(AdType type) const;
  void LogAnswer(AdType type, const PreBidAnswer& answer) const;
  void OnAnswer(AdType type, const PreBidAnswer& answer);

  const AdsEnvironment& env_;
  PerAdType<Bid> bids_;
};

}  // namespace bedside
