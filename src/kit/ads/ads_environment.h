/// What every piece of the ad code works with.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/per_app.h"
#include "kit/ads/ads_config.h"
#include "kit/analytics/events.h"
#include "kit/base_services.h"
#include "kit/sdk/ad_mediation.h"

namespace bedside {

struct AdsEnvironment {
  TavrixBaseServices services;
  ApplovinMaxConfig config;

  IAdMediation& Mediation() const { return *Service<IAdMediation>(); }

  template <class Record>
  void Track(Record event) const {
    services.Analytics.TrackEvent(std::move(event));
  }

  void Log(std::string_view message) const { services.Logger.Log(AdsServiceConfig::LoggerOrigin, message); }
  void Warn(std::string_view message) const { services.Logger.LogWarning(AdsServiceConfig::LoggerOrigin, message); }
  void Error(std::string_view message, const std::optional<Failure>& cause = {}) const {
    services.Logger.LogError(AdsServiceConfig::LoggerOrigin, message, cause);
  }
  /// Every call to an outside service goes through here: none of their failures may reach the game.
  template <class Call>
  bool Guard(std::string_view failure, Call&& call) const {
    return services.Logger.Guard(AdsServiceConfig::LoggerOrigin, failure, call);
  }
};

/// The formats as log lines name them.
inline constexpr PerAdType<const char*> kAdLogNames{{"Banner", "Interstitial", "Rewarded", "MREC"}};

}  // namespace bedside
