/// The kit's build-time settings: server addresses, store identifiers, ad units and service tokens.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_record.h"

namespace bedside {

struct AppFlags {
  bool sendAdRevenue = true;
  BEDSIDE_RECORD(sendAdRevenue)
};

struct AppConfig {
  std::string name;
  AppFlags flags;
  BEDSIDE_RECORD(name, flags)
};

struct ApplovinConfig {
  std::string adUnitBanner, adUnitInterstitial, adUnitRewarded, adUnitMrec;
  BEDSIDE_RECORD(adUnitBanner, adUnitInterstitial, adUnitRewarded, adUnitMrec)
};

struct AmazonConfig {
  std::string appId, bannerMobile, bannerTablet, interstitialStatic, interstitialVideo, rewarded, mrec;
  BEDSIDE_RECORD(appId, bannerMobile, bannerTablet, interstitialStatic, interstitialVideo, rewarded, mrec)
};

struct MediationConfig {
  std::string network, packageName, version;
  BEDSIDE_RECORD(network, packageName, version)
};

/// The identifiers of the application in one store.
struct AppMarketConfig {
  std::string playvornGameId;
  std::string adjustAppToken;
  ApplovinConfig applovin;
  AmazonConfig amazon;
  std::vector<MediationConfig> mediations;
  BEDSIDE_RECORD(playvornGameId, adjustAppToken, applovin, amazon, mediations)
};

struct AppMarketAndroidConfig {
  AppMarketConfig googlePlay, amazonStore;
  BEDSIDE_RECORD(googlePlay, amazonStore)
};

struct SplashScreenConfig {
  std::string url, color;
  BEDSIDE_RECORD(url, color)

  bool IsEmpty() const { return url.empty() || color.empty(); }
};

struct AppRegistryConfig {
  AppConfig app;
  AppMarketAndroidConfig android;
  AppMarketConfig ios;
  SplashScreenConfig splashScreen;
  BEDSIDE_RECORD(app, android, ios, splashScreen)
};

/// Each host is a base address with its scheme. A host that is empty is never called.
struct ServerSettings {
  std::string configHost, infoHost, functionsHost;
  std::string appToken;  ///< A secret: never log it, never store it.
  BEDSIDE_RECORD(configHost, infoHost, functionsHost, appToken)
};

struct AppRegistrySettings {
  int64_t version = 0;
  AppRegistryConfig config;
  ServerSettings servers;
  BEDSIDE_RECORD(version, config, servers)
};

struct AppRegistrySettingsResolver {
  static constexpr const char* SettingsResourceName = "TavrixSettings";

  /// Reads the resource and lets the BEDSIDE_* environment variables override its servers. Throws without it.
  static AppRegistrySettings Load();
  /// Throws on text that is not Base64.
  static std::string DecodeBase64(std::string_view encoded);
};

struct TavrixSettingsExtensions {
  /// Package name to version, for build tools. Throws when either store lists no network.
  static std::map<std::string, std::string> GetMediationDictionaryFromSettings(const AppRegistrySettings& settings);
};

}  // namespace bedside
