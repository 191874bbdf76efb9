/// Starts the ad-quality service and acts on its verdicts.
#include "kit/ads/ad_quality_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "kit/analytics/load_tracking.h"

namespace bedside {
namespace {

constexpr const char* kForceCloseReason = "APP_EXPERIENCE_FORCE_CLOSE_AD";
// Indexed by the number of the AdViewPosition, so the order must follow that enum.
// BannerPosition() turns unknown numbers into BottomCenter, which keeps the index in range.
constexpr const char* kPositionNames[] = {"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                          "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
constexpr PerAdType<WatchedAdFormat> kFormats{
    {WatchedAdFormat::Banner, WatchedAdFormat::Interstitial, WatchedAdFormat::Rewarded, WatchedAdFormat::Native}};
/// Until a clean ad comes.
constexpr PerAdType<int> kMaxReloadsInARow{{2, 2, 1, 0}};

void OnAppHarbrInitialized(const AdsEnvironment& env, float start_time) {
  IAdQuality& service = *Service<IAdQuality>();
  if (Tavrix::IsDebugDevice() && env.config.AppHarbr().debuggerEnabled) service.OpenDashboard();
  const SubsystemLoadEvent event{"AppHarbr", service.Version(), start_time};
  env.services.Logger.SetCustomKey("AppHarbr", fmt::format("{:.0f}", event.LoadTime.ProcessTime));
  ReportSubsystemLoaded("AppHarbr initialized", event);
}

}  // namespace

void InitAppHarbr(const AdsEnvironment& env) {
  static constexpr const char* kFailure = "AppHarbr initialization failed";
  const AppHarbrConfig& config = env.config.AppHarbr();
  if (!config.enabled) return;
  // The clock is read here, before Initialize, so the reported time covers the whole start. The
  // callback holds env by reference, so env must outlive it.
  const auto done = [&env, start_time = TimeUtils::GetSecondsSinceProcessStarted()](const auto& error) {
    if (error) return env.Error(fmt::format("{}: [{}]", kFailure, *error));
    // The callback may run after the outer guard has returned, so it needs one of its own.
    env.Guard(kFailure, [&] { OnAppHarbrInitialized(env, start_time); });
  };
  env.Guard(kFailure, [&] {
    // Thrown inside the guard, so that an empty key is handled like any other failure of the
    // start.
    if (config.apiKey.empty()) throw std::invalid_argument("AppHarbr apiKey is null or empty");
    Service<IAdQuality>()->Initialize({config.apiKey, Tavrix::IsDebugDevice(), config.limitFullscreenAdsInSeconds},
                                      done);
  });
}

// The banner has a switch of its own on top of the general one. A type that is neither a banner
// nor full-screen is not watched.
bool AppHarbrAdsLoader::IsWatched(AdType type) const {
  if (type == AdType::Banner) return env_.config.BannerMonitoringEnabled();
  return IsFullScreen(type) && env_.config.AppHarbr().enabled;
}

void AppHarbrAdsLoader::Initialize(AdType type) {
  if (IsWatched(type)) {
    IAdQuality& service = *Service<IAdQuality>();
    // Subscribed before the inner loader starts, so that no verdict on an early ad is missed.
    watches_[type].on_blocked = service.blocked.Subscribe([this, type](const AdIncident& incident) {
      // The service reports every watched format through the same event, so each type picks out
      // its own.
      if (incident.format == kFormats[type]) OnBlocked(type, incident);
    });
    watches_[type].on_analyzed = service.analyzed.Subscribe([this, type](const AdIncident& incident) {
      if (incident.format == kFormats[type]) watches_[type].blocks_in_a_row = 0;
    });
  }
  _impl.Initialize(type);
}

void AppHarbrAdsLoader::Request(AdType type) {
  if (IsWatched(type)) {
    const char* position = IsFullScreen(type) ? "" : kPositionNames[static_cast<int>(env_.config.BannerPosition())];
    // Watching is set up before the request goes out. The guard keeps a failure here from costing
    // the ad itself, since the request below still follows.
    env_.Guard("Failure while watching an ad",
               [&] { Service<IAdQuality>()->Watch(kFormats[type], env_.config.ADUnit(type), position); });
  }
  _impl.Request(type);
}

void AppHarbrAdsLoader::OnBlocked(AdType type, const AdIncident& incident) {
  const std::string ad = fmt::format("Format: {} | Network: {} | Creative: {}", ToString(incident.format),
                                     incident.network, incident.creative_id);
  const std::string reasons = fmt::format("{}", fmt::join(incident.block_reasons, ","));
  // A force-closed full-screen ad neither counts as a block nor reloads here. A banner goes on
  // below and is treated like any other block.
  if (std::ranges::count(incident.block_reasons, std::string(kForceCloseReason)) > 0) {
    env_.Warn("AppHarbr ad force closed | " + ad);
    // The end of the show reloads a full-screen ad.
    if (IsFullScreen(type)) return;
  }
  int& blocks = watches_[type].blocks_in_a_row;
  // With the interstitial's limit of 2, the first and second block each fetch a replacement and
  // the third only leaves a warning. An analyzed ad of the same format sets the count back to 0.
  if (blocks >= kMaxReloadsInARow[type]) {
    env_.Warn(
        fmt::format("AppHarbr ad block ignored | Sequential block count: {} | {} | Reason: {}", blocks, ad, reasons));
    return;
  }
  env_.Warn(fmt::format("AppHarbr ad blocked {} | Reasons: {}", ad, reasons));
  env_.Track(AdLoadBlockEvent{incident.network, incident.format, incident.creative_id, incident.ad_unit, reasons});
  // Counted before the reload, so that a block arriving during it already meets the new count.
  ++blocks;
  if (IsFullScreen(type)) {
    InvokeReload(type);
  } else {
    LoadBanner();
  }
}

}  // namespace bedside
