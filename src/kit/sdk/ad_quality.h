/// The ad-quality service, which watches loaded ads and blocks the bad ones.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace bedside {

/// The service numbers the formats in its own way.
enum class WatchedAdFormat { Banner = 1, Interstitial, Native, Rewarded, RewardedInterstitial, SplashScreen };

inline std::string ToString(WatchedAdFormat format) {
  switch (format) {
    case WatchedAdFormat::Banner: return "banner";
    case WatchedAdFormat::Interstitial: return "interstitial";
    case WatchedAdFormat::Native: return "native";
    case WatchedAdFormat::Rewarded: return "rewarded";
    case WatchedAdFormat::RewardedInterstitial: return "rewarded_interstitial";
    case WatchedAdFormat::SplashScreen: return "splash_screen";
  }
  return "";
}

struct AdIncident {
  WatchedAdFormat format = WatchedAdFormat::Banner;
  std::string network;
  std::string creative_id;
  std::string ad_unit;
  std::vector<std::string> block_reasons;
};

struct AdQualitySetup {
  std::string api_key;
  bool debug = false;
  int full_screen_limit_seconds = 0;
};

/// Answers and events come on the main thread.
class IAdQuality {
 public:
  virtual ~IAdQuality() = default;

  virtual void Initialize(const AdQualitySetup& setup, std::function<void(std::optional<std::string> error)> done) = 0;
  virtual std::string Version() = 0;
  virtual void OpenDashboard() = 0;
  /// `position` is empty for a full-screen ad.
  virtual void Watch(WatchedAdFormat format, const std::string& ad_unit, const std::string& position) = 0;

  Event<const AdIncident&> blocked;
  Event<const AdIncident&> analyzed;
};

}  // namespace bedside
