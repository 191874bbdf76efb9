/// The ad settings in one view: the remote record, read afresh each time, joined with the store's identifiers.
#pragma once

#include <string>

#include "kit/config/data.h"
#include "kit/config/remote_game_config.h"
#include "kit/sdk/ad_types.h"
#include "kit/settings/app_settings.h"

namespace bedside {

class ApplovinMaxConfig {
 public:
  ApplovinMaxConfig(const IDataService& dataService, const AppMarketConfig& appMarketConfig)
      : _dataService(dataService), _appMarketConfig(appMarketConfig) {}

  const std::string& ADUnit(AdType type) const {
    const ApplovinConfig& units = _appMarketConfig.applovin;
    return *PerAdType<const std::string*>{
        {&units.adUnitBanner, &units.adUnitInterstitial, &units.adUnitRewarded, &units.adUnitMrec}}[type];
  }
  bool Enabled(AdType type) const {
    const AdSlots& slots = Slots();
    return PerAdType<bool>{{slots.bannerEnabled, slots.interEnabled, slots.rewardEnabled, slots.mrecEnabled}}[type];
  }

  const AdSlots& Slots() const { return _dataService.AdConfig().adSlots; }
  const AmazonConfig& Amazon() const { return _appMarketConfig.amazon; }
  const AppHarbrConfig& AppHarbr() const { return _dataService.AdConfig().appHarbr; }

  /// Bottom centre for a number that names no position.
  AdViewPosition BannerPosition() const {
    const auto position = static_cast<AdViewPosition>(Slots().bannerPosition);
    const bool is_known = position >= AdViewPosition::TopLeft && position <= AdViewPosition::BottomRight;
    return is_known ? position : AdViewPosition::BottomCenter;
  }
  /// The ad-quality service watches the banner, and the kit refreshes it.
  bool BannerMonitoringEnabled() const { return AppHarbr().enabled && AppHarbr().bannerMonitoringEnabled; }
  int BannerRefreshInterval() const { return AppHarbr().bannerRefreshRate; }
  bool ShowMediationDebugger() const { return _dataService.AdConfig().maxSdkShowMediationDebugger; }
  bool RewardedInterstitialEnabled() const { return Slots().rewardedInterstitial.enabled; }
  const std::vector<std::string>& RewardedInterstitialIgnoredNetworks() const {
    return Slots().rewardedInterstitial.ignoredNetworks;
  }

 private:
  const IDataService& _dataService;
  const AppMarketConfig& _appMarketConfig;
};

}  // namespace bedside
