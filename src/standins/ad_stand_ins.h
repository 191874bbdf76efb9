/// Stand-ins for the services around the ads: consent, pre-bidding, ad quality and billboards.
#pragma once

#include "kit/sdk/ad_quality.h"
#include "kit/sdk/billboard_ads.h"
#include "kit/sdk/consent.h"
#include "kit/sdk/pre_bidding.h"
#include "standins/stand_in.h"

namespace bedside {

/// Where consent is required it shows a form, once, and remembers the answer.
class ConsentStandIn final : public IConsent, public StandIn {
 public:
  explicit ConsentStandIn(CallLog& log) : StandIn(log, "consent") {}

  void RequestUpdate(bool under_age, Callback answer) override;
  ConsentStatus Status() override;
  bool IsGranted() override;
  void ShowFormIfRequired(Callback dismissed) override;

  /// Whatever the resource "StandInSettings" says.
  bool required = false;

 private:
  bool updated_ = false;
};

class PreBiddingStandIn final : public IPreBidding, public StandIn {
 public:
  explicit PreBiddingStandIn(CallLog& log) : StandIn(log, "pre_bidding") {}

  void Initialize(const PreBidSetup& setup) override;
  std::unique_ptr<IPreBidRequest> BuildRequest(const PreBidSlot& slot) override;

 private:
  class Request;
};

/// Finds fault with nothing. A test raises `blocked` itself.
class AdQualityStandIn final : public IAdQuality, public StandIn {
 public:
  explicit AdQualityStandIn(CallLog& log) : StandIn(log, "ad_quality") {}

  void Initialize(const AdQualitySetup& setup, std::function<void(std::optional<std::string>)> done) override;
  std::string Version() override { return "local"; }
  void OpenDashboard() override { Record("OpenDashboard"); }
  void Watch(WatchedAdFormat format, const std::string& ad_unit, const std::string& position) override;
};

/// The billboards keep the pictures that the scene gave them.
class BillboardStandIn final : public IBillboardAds, public StandIn {
 public:
  explicit BillboardStandIn(CallLog& log) : StandIn(log, "billboards") {}

  void Pause() override;
  void Resume() override;

  bool IsPaused() const { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace bedside
