/// Assembles the ad chain and starts the mediation service.
#include "kit/ads/ads_initializer.h"

#include <fmt/format.h>

#include "kit/ads/ad_quality_loader.h"
#include "kit/ads/load_watchdog.h"
#include "kit/ads/mediation_ads_service.h"
#include "kit/ads/mediation_listener.h"
#include "kit/ads/mediation_loader.h"
#include "kit/ads/pre_bid_loader.h"
#include "kit/ads/rate_limited_ads_service.h"
#include "kit/analytics/load_tracking.h"

namespace bedside {
namespace {

// Takes the ads from the player's consent to a running mediation service. `Initialize` starts the
// consent flow and polls `_cmpComplete` until the answer reaches `InitAdsService`. That passes the
// answer to the mediation service, builds the chain and starts the service, whose callback leads
// on to `InitMaxSdkAdUnits`. There the formats are requested before the show service is installed
// in the facade. The chain is built once and kept, so a later run only installs it again.
constexpr double kConsentCheckInterval = 0.1;
/// Fewer than this means that the build lacks its network adapters.
constexpr size_t kLeastNetworks = 3;
constexpr const char* kStartFailure = "MaxSdk initialization failure";

void ReportNetworks(const AdsEnvironment& env) {
  IAdMediation& mediation = env.Mediation();
  env.services.Logger.SetCustomKey("Country", mediation.CountryCode());
  const std::vector<MediatedNetwork> networks = mediation.Networks();
  env.Track(ApplovinMaxInitEvent{mediation.Version(), networks});
  // Three networks end the report here. Two are logged as an error whose text ends in their count
  // and names, such as "Networks: 2 A,B".
  if (networks.size() >= kLeastNetworks) return;
  std::vector<std::string> names;
  for (const MediatedNetwork& network : networks) names.push_back(network.name);
  env.Error("MaxSdk no networks available",
            Failure::Of(fmt::format("MaxSDK no networks available. SDK version {}. Networks: {} {}",
                                    mediation.Version(), names.size(), fmt::join(names, ","))));
}

}  // namespace

/// From the inside out.
struct AdsServiceInitializer::Chain {
  // Members are built in the order of declaration, and each layer takes a reference to an earlier
  // one, so the order must not change. The facade gets `service`, and requests enter at `loader`
  // and travel inwards to `mediation_loader`.
  const AdsEnvironment& env;
  ApplovinMaxCallbackListener listener{env};
  ApplovinMaxAdsLoader mediation_loader{env};
  AmazonAdsLoader pre_bid_loader{mediation_loader, env};
  AppHarbrAdsLoader loader{pre_bid_loader, env};
  ApplovinMaxAdsService unlimited_service{loader, env};
  RateLimitedAdsService service{unlimited_service, env};
  std::shared_ptr<AdLoadWatchdog> watchdog = {};
};

// `consent_` keeps a reference to `env_`, which is declared before it. Its callback holds `this`,
// so the object must stay where it was built.
AdsServiceInitializer::AdsServiceInitializer(const AdsServiceInitializerContext& context)
    : env_{context.Services, {context.Services.Data, context.AppMarketConfig}},
      _adsService(context.AdsService),
      consent_(env_, [this](bool granted) { InitAdsService(granted); }) {}

// Defined here because `unique_ptr` needs the full `Chain` to delete it, and the header only
// declares that type.
AdsServiceInitializer::~AdsServiceInitializer() = default;

Routine AdsServiceInitializer::Initialize() {
  if (_adsService.IsPermanentlyDisabled()) {
    _adsService.DisableAdsService();
    co_return;
  }
  // Cleared before the flow starts: a flag left over from an earlier run would end the wait at
  // once, and clearing it after `InitCmp` could lose an answer that came during the call.
  _cmpComplete = false;
  if (!chain_) InitAppHarbr(env_);
  consent_.InitCmp();
  while (!_cmpComplete) co_await RealSeconds(kConsentCheckInterval);
}

void AdsServiceInitializer::InitAdsService(bool consent) {
  // Set before the early returns below, so that `Initialize` ends even when no ads are started.
  _cmpComplete = true;
  // Any service but the placeholder counts, so this also stops the start when ads were switched
  // off while the form was open.
  if (_adsService.IsInitialized()) return env_.Warn("AdsService already initialized");
  // No ads start without the player's choice having reached the service.
  if (!env_.Guard(kStartFailure, [&] { env_.Mediation().SetUserConsent(consent); })) return;
  if (!chain_) {
    // The chain must be in place before the start, because a mediation service that is already
    // running leads straight to `InitMaxSdkAdUnits`, which uses it.
    chain_.reset(new Chain{env_});
    InitMaxSdk();
  } else if (ad_units_ready_) {
    // If the ad units are not ready yet, nothing is installed here, as `InitMaxSdkAdUnits` does
    // that at its end.
    _adsService.ReplaceService(chain_->service);
  }
}

void AdsServiceInitializer::InitMaxSdk() {
  SystemLoadTracking::Get().ApplovinMaxInitStartTime = TimeUtils::GetSecondsSinceProcessStarted();
  env_.Guard(kStartFailure, [this] {
    if (env_.Mediation().IsInitialized()) return InitMaxSdkAdUnits();
    env_.Mediation().Initialize([this](bool success) { OnMaxSdkInitialized(success); });
  });
}

void AdsServiceInitializer::OnMaxSdkInitialized(bool success) {
  if (!success) return env_.Error(kStartFailure);
  // Guarded on its own, so that a failing report does not keep the ad units from starting.
  env_.Guard("Failure while listing the networks", [this] { ReportNetworks(env_); });
  InitMaxSdkAdUnits();
}

void AdsServiceInitializer::InitMaxSdkAdUnits() {
  for (const AdType type : {AdType::Banner, AdType::MRec, AdType::Interstitial, AdType::Rewarded}) {
    if (!env_.config.Enabled(type)) {
      env_.Warn(fmt::format("AD {} slot disabled", kAdLogNames[type]));
      continue;
    }
    chain_->loader.Initialize(type);
    chain_->loader.Request(type);
    if (type == AdType::Banner && env_.config.BannerMonitoringEnabled()) {
      chain_->loader.LoadBanner();
      // The first refresh comes one interval after the load above: with an interval of 30, the
      // banner is asked for at about 0, 30 and 60 seconds.
      env_.services.Threading.ExecuteOnMainThread(RefreshBanner());
    }
  }
  ad_units_ready_ = true;
  // Comes after the loop because the facade at once shows the views the game has asked for, and
  // `Request` has to create them first. If ads were switched off meanwhile, the call is ignored,
  // and `ad_units_ready_` lets a later `Initialize` install the service.
  _adsService.ReplaceService(chain_->service);

  if (const AdLoadWatchdogConfig& config = env_.services.Data.AdConfig().adLoadWatchdog; config.enabled) {
    chain_->watchdog = std::make_shared<AdLoadWatchdog>(config.cooldown, chain_->service, chain_->loader, env_);
    Tavrix::LifecycleManager().AddDisposable(chain_->watchdog);
    chain_->watchdog->StartUpdateTask();
  }
  // The ads are installed by now, so a failure here costs no more than the debugger and the
  // report.
  env_.Guard("Failure while reporting the mediation start", [this] {
    if (Tavrix::IsDebugDevice() && env_.config.ShowMediationDebugger()) env_.Mediation().ShowDebugger();
    ReportSubsystemLoaded("AppLovin MAX initialized", {"AppLovinMax", env_.Mediation().Version(),
                                                       SystemLoadTracking::Get().ApplovinMaxInitStartTime});
  });
}

// The loop has no exit and uses the chain in each round, so this object has to outlive it. The
// interval is read anew every time.
Routine AdsServiceInitializer::RefreshBanner() {
  while (true) {
    co_await RealSeconds(env_.config.BannerRefreshInterval());
    chain_->loader.LoadBanner();
  }
}

}  // namespace bedside
