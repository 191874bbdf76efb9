/// Shows the ads that the loaders keep ready.
#pragma once

#include <memory>

#include "kit/ads/ads_environment.h"
#include "kit/ads/ads_loader.h"

namespace bedside {

// Turns the game's calls into shows on the mediation service. Banner and rectangle calls set a
// visibility, while full-screen calls go through `Show`, which checks readiness, picks the ad and
// starts an `AdsProxy`. It shares the loaders' context, and it also listens for their reload
// events and sends each back as a new request.
class AdsProxy;

class ApplovinMaxAdsService final : public IAdsService {
 public:
  ApplovinMaxAdsService(IAdsLoader& adsLoader, const AdsEnvironment& env);

  // Says that the service can take calls, not that an ad is loaded.
  bool IsReady() override { return true; }
  void ShowBanner() override { SetViewVisible(AdType::Banner, true); }
  void HideBanner() override { SetViewVisible(AdType::Banner, false); }
  void ShowMrec() override { SetViewVisible(AdType::MRec, true); }
  void HideMrec() override { SetViewVisible(AdType::MRec, false); }

  void ShowInterstitial(const std::string& id, const LevelContext& level, AdCallback action) override {
    Show(AdType::Interstitial, id, level, std::move(action));
  }
  void ShowInterstitialForced(const std::string& id, const LevelContext& level, AdCallback action) override {
    // This layer sets no limits of its own, so a forced show is the same as an ordinary one.
    ShowInterstitial(id, level, std::move(action));
  }
  bool IsInterstitialReady() override { return IsLoaded(AdType::Interstitial); }
  bool IsInterstitialReadyForShow() override { return IsInterstitialReady(); }

  void ShowRewardedAd(const std::string& id, AdCallback action, const LevelContext& level) override {
    Show(AdType::Rewarded, id, level, std::move(action));
  }
  bool IsRewardedAdReady() override { return IsLoaded(AdType::Rewarded); }
  bool IsRewardedAdReadyForShow() override {
    // With the replacement switched on, a ready interstitial is enough, whereas
    // `IsRewardedAdReady` looks at the rewarded ad alone.
    return (env_.config.RewardedInterstitialEnabled() && IsInterstitialReady()) || IsRewardedAdReady();
  }

 private:
  void SetViewVisible(AdType type, bool visible);
  bool IsLoaded(AdType type);
  void Show(AdType type, const std::string& placement, const LevelContext& level, AdCallback action);
  /// Whether the loaded interstitial takes the rewarded ad's place; if so, it reports why.
  bool CheckIfShowInter();

  IAdsLoader& _adsLoader;
  const AdsEnvironment& env_;
  Subscription on_reload_required_;
  // A `shared_ptr` can be held and destroyed with `AdsProxy` only declared here.
  std::shared_ptr<AdsProxy> last_show_;
};

}  // namespace bedside
