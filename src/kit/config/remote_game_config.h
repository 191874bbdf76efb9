/// The kit's own share of the remote configuration, with its built-in defaults.
#pragma once

#include <string>
#include <vector>

#include "engine/data/json_record.h"
#include "kit/config/tavrix_config.h"

namespace bedside {

/// Whether a loaded interstitial may be shown in place of a rewarded ad.
struct RewardedInterstitialConfig {
  bool enabled = false;
  /// Never preferred for their revenue alone.
  std::vector<std::string> ignoredNetworks = {"FACEBOOK_NETWORK"};
  BEDSIDE_RECORD(enabled, ignoredNetworks)
};

struct AdSlots {
  bool bannerEnabled = true;
  bool interEnabled = true;
  bool rewardEnabled = true;
  bool mrecEnabled = false;
  bool amazonVideoInterstitialEnabled = false;
  int bannerPosition = 7;  ///< An `AdViewPosition`: bottom centre.
  RewardedInterstitialConfig rewardedInterstitial;
  BEDSIDE_RECORD(bannerEnabled, interEnabled, rewardEnabled, mrecEnabled, amazonVideoInterstitialEnabled,
                 bannerPosition, rewardedInterstitial)
};

struct AppHarbrConfig {
  bool enabled = false;
  std::string apiKey;
  int limitFullscreenAdsInSeconds = 30;
  bool bannerMonitoringEnabled = false;
  int bannerRefreshRate = 10;  ///< Seconds.
  bool debuggerEnabled = false;
  BEDSIDE_RECORD(enabled, apiKey, limitFullscreenAdsInSeconds, bannerMonitoringEnabled, bannerRefreshRate,
                 debuggerEnabled)
};

struct AdLoadWatchdogConfig {
  bool enabled = false;
  int cooldown = 10;  ///< Seconds between two checks.
  BEDSIDE_RECORD(enabled, cooldown)
};

struct AdConfig {
  // Seconds in which no interstitial is shown.
  int skipAfterAppStart = 30;
  int skipAfterAnyInterstitial = 35;
  int skipAfterAnyRewarded = 45;

  bool adjustAdRevenueEnabled = false;
  bool maxSdkShowMediationDebugger = false;
  AdSlots adSlots;
  AppHarbrConfig appHarbr;
  AdLoadWatchdogConfig adLoadWatchdog;
  BEDSIDE_RECORD(skipAfterAppStart, skipAfterAnyInterstitial, skipAfterAnyRewarded, adjustAdRevenueEnabled,
                 maxSdkShowMediationDebugger, adSlots, appHarbr, adLoadWatchdog)
};

/// The consent flow.
struct CmpConfig {
  bool enabled = true;
  bool enabledForEmptyIdfa = false;
  BEDSIDE_RECORD(enabled, enabledForEmptyIdfa)
};

/// A cost-per-action goal.
struct CpaEvent {
  std::string type;
  int value = 0;
  std::string eventKey;
  BEDSIDE_RECORD(type, value, eventKey)
};

struct SessionTracking {
  int minimalGapBetweenSessions = 120;  ///< Seconds.
  BEDSIDE_RECORD(minimalGapBetweenSessions)
};

struct ExceptionTracking {
  bool enabled = false;
  int timeout = 0;  ///< Seconds between two reports.
  /// Error 0, assert 1, warning 2, information 3, exception 4.
  std::vector<int> logLevels = {0, 1, 4};
  BEDSIDE_RECORD(enabled, timeout, logLevels)
};

struct RemoteGameConfig : TavrixConfig {
  AdConfig adConfig;
  std::vector<CpaEvent> cpaEvents;
  SessionTracking sessionTracking;
  CmpConfig cmp;
  ExceptionTracking exceptionTracking;
  BEDSIDE_RECORD(adConfig, cpaEvents, sessionTracking, cmp, exceptionTracking)
};

}  // namespace bedside
