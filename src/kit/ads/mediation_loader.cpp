/// Requests and back-off.
#include "kit/ads/mediation_loader.h"

#include <fmt/core.h>

#include <algorithm>

namespace bedside {
namespace {

/// The delay doubles from 2 s up to 32 s.
constexpr int kMaxBackOffExponent = 5;
constexpr unsigned kTransparent = 0;
constexpr const char* kRequestFailure = "Failure while requesting an ad";

}  // namespace

void ApplovinMaxAdsLoader::Initialize(AdType type) {
  if (!IsFullScreen(type)) return;
  // The event is raised for whichever format was loaded, so each format's handler passes over the
  // others. The subscription is kept in the slot.
  slots_[type].on_loaded = env_.Mediation().loaded.Subscribe([this, type](AdType loaded, const MediatedAd& ad) {
    if (loaded == type) OnAdLoaded(type, ad);
  });
  slots_[type].on_failed = env_.Mediation().load_failed.Subscribe([this, type](AdType failed, auto&, auto&) {
    if (failed == type) OnAdLoadFailure(type);
  });
}

void ApplovinMaxAdsLoader::Request(AdType type) {
  if (IsFullScreen(type)) {
    // Set before the call, because an answer given from within Load clears the flag, and setting
    // it afterwards would leave the format marked as loading.
    slots_[type].loading = true;
    // No answer follows a request that throws, and without one the format would never be asked for again.
    if (!env_.Guard(kRequestFailure, [&] { env_.Mediation().Load(type, env_.config.ADUnit(type)); })) {
      return OnAdLoadFailure(type);
    }
  } else if (!env_.Guard(kRequestFailure, [&] { CreateView(type); })) {
    return;
  }
  env_.Track(AdRequestEvent{type});
}

void ApplovinMaxAdsLoader::CreateView(AdType type) {
  IAdMediation& mediation = env_.Mediation();
  const std::string& unit = env_.config.ADUnit(type);
  if (type == AdType::Banner) {
    mediation.CreateView(type, unit, env_.config.BannerPosition());
    if (env_.config.BannerMonitoringEnabled()) mediation.StopBannerRefresh(unit);
    mediation.SetBannerBackground(unit, kTransparent);
  } else {
    mediation.CreateView(type, unit, AdViewPosition::Centered);
  }
  // The game may have asked for the view while its pre-bid was still under way.
  if (context_.Shown[type]) mediation.SetViewVisible(type, unit, true);
}

// Does nothing while the banner is hidden. The event is tracked inside the guard, after Load, so a
// load that throws is not counted as a request; nor does it start a back-off here.
void ApplovinMaxAdsLoader::LoadBanner() {
  if (!context_.Shown[AdType::Banner]) return;
  env_.Guard(kRequestFailure, [&] {
    env_.Mediation().Load(AdType::Banner, env_.config.ADUnit(AdType::Banner));
    env_.Track(AdRequestEvent{AdType::Banner});
  });
}

void ApplovinMaxAdsLoader::OnAdLoaded(AdType type, const MediatedAd& ad) {
  slots_[type].loading = false;
  // Ends the back-off, so the next failure waits 2 s again.
  slots_[type].retry_count = 0;
  context_.LoadedAdInfo[type] = ad;
}

void ApplovinMaxAdsLoader::OnAdLoadFailure(AdType type) {
  Slot& slot = slots_[type];
  slot.loading = false;
  slot.waiting = true;
  // Raised before the delay is worked out: the first failure gives 1 << 1 = 2 s, the next ones 4,
  // 8, 16 and 32 s, and from then on the count stays at 5 and the delay at 32 s.
  slot.retry_count = std::min(slot.retry_count + 1, kMaxBackOffExponent);
  const auto delay = static_cast<float>(1 << slot.retry_count);
  env_.Warn(fmt::format("Ad load failed. Calling Invoke{}Reload in {:.2f}s", kAdLogNames[type], delay));
  env_.services.Threading.ExecuteOnMainThread([this, type] { InvokeReload(type); }, delay);
}

// Sends no request itself, but asks the subscribers for one. It runs when a back-off ends and also
// straight after a show; waiting is cleared first, so a subscriber that checks it does not find
// the format still held back.
void ApplovinMaxAdsLoader::InvokeReload(AdType type) {
  slots_[type].waiting = false;
  reload_required_(type);
}

}  // namespace bedside
