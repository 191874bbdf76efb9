/// Builds and sends pre-bids, and hands their answers to the mediation service.
#include "kit/ads/pre_bid_loader.h"

#include <fmt/core.h>

namespace bedside {
namespace {

// Puts a pre-bid in front of a format's first mediation request. Initialize builds the pre-bid,
// the first Request sends it and holds the inner request back, and OnAnswer attaches the payload
// to the ad unit before it lets that request through. A format without a pre-bid, or one whose
// pre-bid could not be sent, goes straight to the inner loader. The format's Bid holds the state
// that these steps share.
constexpr int AmazonVideoWidth = 320, AmazonVideoHeight = 480;
constexpr int AmazonPhoneBannerWidth = 320, AmazonPhoneBannerHeight = 50;
constexpr int AmazonTabletBannerWidth = 728, AmazonTabletBannerHeight = 90;
constexpr int kMrecWidth = 300, kMrecHeight = 250;

}  // namespace

AmazonAdsLoader::AmazonAdsLoader(IAdsLoader& inner, const AdsEnvironment& env) : AdsLoaderDecorator(inner), env_(env) {
  // Initialize makes the same check, so without an application id no pre-bid is built and Request
  // only forwards.
  if (!IsEnabled()) return;
  env_.Guard("Amazon initialization failure", [&] {
    Service<IPreBidding>()->Initialize({.app_id = env_.config.Amazon().appId,
                                        .logging = Tavrix::IsDebugDevice(),
                                        .test_mode = Tavrix::IsDebugDevice(),
                                        .ad_network = "MAX",
                                        .mraid_versions = {"1.0", "2.0", "3.0"},
                                        .custom_mraid_policy = true});
  });
}

PreBidSlot AmazonAdsLoader::SlotOf(AdType type) const {
  using Kind = PreBidSlot::Kind;
  const AmazonConfig& ids = env_.config.Amazon();
  switch (type) {
    case AdType::Banner:
      // A tablet without a tablet slot id falls back to the phone slot, and then to the phone size
      // of 320 x 50 as well.
      if (env_.Mediation().IsTablet() && !ids.bannerTablet.empty()) {
        return {Kind::Banner, ids.bannerTablet, AmazonTabletBannerWidth, AmazonTabletBannerHeight};
      }
      return {Kind::Banner, ids.bannerMobile, AmazonPhoneBannerWidth, AmazonPhoneBannerHeight};
    case AdType::Interstitial:
      if (!env_.config.Slots().amazonVideoInterstitialEnabled) return {Kind::Interstitial, ids.interstitialStatic};
      return {Kind::Video, ids.interstitialVideo, AmazonVideoWidth, AmazonVideoHeight};
    case AdType::Rewarded: return {Kind::Video, ids.rewarded, AmazonVideoWidth, AmazonVideoHeight};
    case AdType::MRec: break;
  }
  return {Kind::Banner, ids.mrec, kMrecWidth, kMrecHeight};
}

void AmazonAdsLoader::Initialize(AdType type) {
  if (IsEnabled()) {
    env_.Guard(fmt::format("Unable to create {} ad request", kAdLogNames[type]), [&] {
      const PreBidSlot slot = SlotOf(type);
      bids_[type].kind = slot.kind;
      // An empty slot id leaves the request null, which Request takes to mean that there is
      // nothing to send.
      if (!slot.id.empty()) bids_[type].request = Service<IPreBidding>()->BuildRequest(slot);
    });
  }
  // Outside the guard, so the inner loader is set up even when the pre-bid could not be built.
  _impl.Initialize(type);
}

void AmazonAdsLoader::Request(AdType type) {
  Bid& bid = bids_[type];
  // The mark is set on the first attempt, whether or not the send succeeds, so later requests for
  // this format skip the pre-bid.
  if (bid.request && !std::exchange(bid.sent, true)) {
    // Set before Send, so that an answer from within the call can clear it. IsLoading reports it,
    // since the inner loader is not loading yet.
    bid.in_flight = true;
    const bool on_its_way = env_.Guard(fmt::format("Unable to send {} ad request", kAdLogNames[type]), [&] {
      bid.request->Send([this, type](const PreBidAnswer& answer) { OnAnswer(type, answer); });
    });
    // OnAnswer makes the inner request; going on from here would make it twice.
    if (on_its_way) return;
    bid.in_flight = false;
  }
  _impl.Request(type);
}

void AmazonAdsLoader::LogAnswer(AdType type, const PreBidAnswer& answer) const {
  if (type == AdType::MRec) return;
  std::string name = kAdLogNames[type];
  if (type == AdType::Interstitial) name = (bids_[type].kind == PreBidSlot::Kind::Video ? "Video " : "Static ") + name;
  if (answer.success) {
    env_.Log(fmt::format("APS {} success [{}]", name, answer.price_point));
  } else {
    env_.Warn(fmt::format("APS {} failed [{}:{}]", name, answer.error_code, answer.error_message));
  }
}

void AmazonAdsLoader::OnAnswer(AdType type, const PreBidAnswer& answer) {
  LogAnswer(type, answer);
  // Guarded on its own, so that a failure here still lets the held-back request go out below. A
  // failed pre-bid takes the same path, with its payload under the error key.
  env_.Guard("Failure while passing on a pre-bid", [&] {
    env_.Mediation().SetExtraParameter(type, env_.config.ADUnit(type),
                                       answer.success ? AmazonAdResponseKey : AmazonAdErrorKey, answer.payload);
  });
  bids_[type].in_flight = false;
  _impl.Request(type);
}

}  // namespace bedside
