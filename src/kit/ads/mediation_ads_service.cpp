/// Decides whether a show can start, and with which ad.
#include "kit/ads/mediation_ads_service.h"

#include <fmt/core.h>

#include <algorithm>

#include "kit/ads/show_proxy.h"

namespace bedside {
namespace {

/// A failure in the game's callback must not keep the next ad from loading.
AdCallback SafeInvoke(AdCallback action) {
  // An empty `action` is allowed, so the result can be called without a check.
  return [action = std::move(action)](bool success) {
    try {
      if (action) action(success);
    } catch (...) {
    }
  };
}

}  // namespace

// The handler uses `_adsLoader` and `env_`, which are declared before the subscription and so are
// set before an event can arrive.
ApplovinMaxAdsService::ApplovinMaxAdsService(IAdsLoader& adsLoader, const AdsEnvironment& env)
    : _adsLoader(adsLoader), env_(env), on_reload_required_(adsLoader.OnReloadRequired().Subscribe([this](AdType type) {
        env_.Log(type == AdType::Rewarded ? "Reloading rewarded" : "Reloading interstitial");
        _adsLoader.Request(type);
      })) {}

void ApplovinMaxAdsService::SetViewVisible(AdType type, bool visible) {
  // Only showing is refused for a disabled format; hiding still goes through.
  if (visible && !env_.config.Enabled(type)) return;
  // Recorded ahead of the guarded call, so the loaders see the game's wish even if the mediation
  // service throws.
  _adsLoader.Context().Shown[type] = visible;
  env_.Guard("Failure while showing or hiding an ad view",
             [&] { env_.Mediation().SetViewVisible(type, env_.config.ADUnit(type), visible); });
}

bool ApplovinMaxAdsService::IsLoaded(AdType type) {
  const std::string& unit = env_.config.ADUnit(type);
  bool ready = false;
  // A format without a unit is not ready, and the service is not asked. A throw also leaves
  // `ready` false.
  env_.Guard("Failure while asking whether an ad is ready",
             [&] { ready = !unit.empty() && env_.Mediation().IsReady(type, unit); });
  return ready;
}

void ApplovinMaxAdsService::Show(AdType type, const std::string& placement, const LevelContext& level,
                                 AdCallback action) {
  const bool rewarded = type == AdType::Rewarded;
  const char* operation = rewarded ? "ShowRewardedAd" : "ShowInterstitial";
  const auto log = [&](const char* subject, const char* what) {
    env_.Log(fmt::format("{} {} [{}]", subject, what, placement));
  };
  // Wrapped before the first return, so that refusals are protected as well as finished shows.
  AdCallback report = SafeInvoke(std::move(action));

  log(operation, "requested");
  // The service's events do not say which show they belong to, so two shows would both take the one outcome.
  if (_adsLoader.Context().IsWatchingAd) {
    log(kAdLogNames[type], "refused, another ad is showing");
    // Returns before any tracking, so a show refused for this reason appears in the log but not in
    // the analytics.
    return report(false);
  }
  env_.Track(ShowAdsLevelContextEvent{type, level});
  if (!rewarded) env_.Track(AdPotentialEvent{type, placement, level});

  if (!env_.config.Enabled(type)) {
    log(kAdLogNames[type], "disabled");
    return report(false);
  }
  // For a rewarded show, a loaded interstitial may be enough, because `CheckIfShowInter` can put
  // it in the rewarded ad's place.
  if (!(rewarded ? IsRewardedAdReadyForShow() : IsInterstitialReady())) {
    log(kAdLogNames[type], "not ready");
    env_.Track(AdNoFillEvent{type, placement});
    return report(false);
  }
  log(operation, "ready");
  // Carries the requested format and its unit, even when the next line picks the interstitial
  // instead.
  env_.Track(AdStartEvent{type, placement, env_.config.ADUnit(type)});
  const AdType shown = rewarded && CheckIfShowInter() ? AdType::Interstitial : type;
  // The proxy gets both the requested format and the one to show. The member keeps it alive after
  // this call returns, until the next show that gets this far replaces it.
  last_show_ = std::make_shared<AdsProxy>(env_, _adsLoader, type, shown, placement, std::move(report));
  last_show_->Run();
}

bool ApplovinMaxAdsService::CheckIfShowInter() {
  const auto& inter = _adsLoader.Context().LoadedAdInfo[AdType::Interstitial];
  const auto& rewarded = _adsLoader.Context().LoadedAdInfo[AdType::Rewarded];
  if (!env_.config.RewardedInterstitialEnabled() || !inter || !IsInterstitialReady()) return false;
  // With no rewarded ad ready, the interstitial is taken whatever it earns, and the ignored
  // networks are not looked at.
  if (!IsRewardedAdReady()) {
    env_.Track(AdRewardedReplaceEvent{"reward_not_loaded", inter->network_name, inter->revenue});
    return true;
  }
  const bool ignored = std::ranges::count(env_.config.RewardedInterstitialIgnoredNetworks(), inter->network_name) > 0;
  // The interstitial must earn strictly more: 0.03 against 0.02 replaces the rewarded ad, 0.02
  // against 0.02 does not. `rewarded` is tested for absence before its revenue is read.
  if (ignored || !rewarded || inter->revenue <= rewarded->revenue) return false;
  env_.Track(AdRewardedReplaceEvent{"inter_gt_cpm", inter->network_name, inter->revenue, rewarded->network_name,
                                    rewarded->revenue});
  return true;
}

}  // namespace bedside
