/// The game's balance values and switches, which the remote configuration may override.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data/json_record.h"
#include "kit/config/tavrix_config.h"

namespace bedside {

inline constexpr int kLevelsPerFloor = 5;

/// A switch is on at 1, a duration is in seconds, and a "level" is the unlock counter. Lists are texts of JSON whose
/// keys need no quotes. These are the values that all floors share; `GameConfig` adds each floor's.
struct SharedConfig : TavrixConfig {
  int RatePopUpAtLevel = 12;

  // The cash bag.
  float VideoBagRewardCostMultiplaier = 1;
  int VideoBagRewardShowTime = 60;
  int VideoBagMinimumCost = 100;
  int VideoBagMaximumCost = 0;
  int VideoBagMaximumCostActivationIndex = 223;
  int ActivateUIRewardButton = 0;
  int UIRewardShowDelayTime = 10;
  int UIRewardDisapearTime = 10;
  int ActivateLowerVideoBadCost = 0;
  std::string LowerVideoBagCostProcent = "{1:100,2:100,3:100,4:100}";

  // Interstitials.
  int InterstitialFromLevel = 12;
  int InterstitialBonusSum = 0;
  int InterstitialCounterTimer = 5;
  int UpgradePanelAdRewardFromLevel = 11;

  // The starter pack and the cash offer.
  int StarterPackMoneyCount = 10000;
  int StarterPackTicketCount = 20;
  int StarterPackGemCount = 100;
  int StarterPackFirstShow = 1;
  int StartedPackFromLevel = 13;
  int HapticDisabledByDefault = 0;
  int m_StartedPackShowTime = 7200;
  int CashOfferMoneyMultiplaier = 6;
  int CashOfferMinMoneySum = 10000;
  int m_CashOfferShowTime = 28800;
  int m_CashOfferDelayTime = 57600;

  // Boosts.
  int SpetcialOfferWorldPanelActivate = 0;
  int SpecialOfferCloseButtonDelayTime = 180;
  int SpecialOfferDefaultDelayTime = 300;
  int SpecialOfferSpeedBoost = 1;
  int specialOfferMagnet = 1;

  // Switches and thresholds.
  int dynamic_quality = 1;
  int AfkInterstitialShowTime = 180;
  int ActivateInterstitialTimer = 1;
  int InterstitialShowFromCollectedMoney = 200;
  int ActivateDebug = 0;
  int ActivateUpgradePanel = 1;
  int SeparateWorkersAndPlayerUpgrades = 0;
  int LocalUpgradeCashAdDelayTime = 43200;
  int ActivateTaskManager = 0;
  int ActivateAllOffers = 0;
  int ActivateAdBanners = 0;

  // The welcome-back and new-floor offers.
  int WelcomeBackOfferCashBagMultiplaier = 20;
  int WelcomeBackOfferTicketCount = 20;
  int WelcomeBackOfferDelayTime = 172800;
  int WelcomeBackOfferActiveTime = 28800;
  int NewFloorOfferCashBagMultiplaier = 30;
  int NewFloorOfferTicketCount = 30;
  int NewFloorOfferActiveTime = 14400;

  // The emergency-call event. Lists have one number for each milestone; each floor has its own too.
  int EmergencyCallEventDuration = 1800;
  int EmergencyCallEventDelayTime = 28800;
  std::string EmergencyCallEventCashMinimumMilestoneSums = "[2000,3000,5000]";
  std::string EmergencyCallEventCashBagMultiplaiers = "[2,3,5]";

  // Rush hour.
  int RushHourDuration = 180;
  int RushHourTicketCount = 20;
  int RushHourCashBagMultiplaier = 5;

  BEDSIDE_RECORD(RatePopUpAtLevel, VideoBagRewardCostMultiplaier, VideoBagRewardShowTime, VideoBagMinimumCost,
                 VideoBagMaximumCost, VideoBagMaximumCostActivationIndex, ActivateUIRewardButton, UIRewardShowDelayTime,
                 UIRewardDisapearTime, ActivateLowerVideoBadCost, LowerVideoBagCostProcent, InterstitialFromLevel,
                 InterstitialBonusSum, InterstitialCounterTimer, UpgradePanelAdRewardFromLevel, StarterPackMoneyCount,
                 StarterPackTicketCount, StarterPackGemCount, StarterPackFirstShow, StartedPackFromLevel,
                 HapticDisabledByDefault, m_StartedPackShowTime, CashOfferMoneyMultiplaier, CashOfferMinMoneySum,
                 m_CashOfferShowTime, m_CashOfferDelayTime, SpetcialOfferWorldPanelActivate,
                 SpecialOfferCloseButtonDelayTime, SpecialOfferDefaultDelayTime, SpecialOfferSpeedBoost,
                 specialOfferMagnet, dynamic_quality, AfkInterstitialShowTime, ActivateInterstitialTimer,
                 InterstitialShowFromCollectedMoney, ActivateDebug, ActivateUpgradePanel,
                 SeparateWorkersAndPlayerUpgrades, LocalUpgradeCashAdDelayTime, ActivateTaskManager, ActivateAllOffers,
                 ActivateAdBanners, WelcomeBackOfferCashBagMultiplaier, WelcomeBackOfferTicketCount,
                 WelcomeBackOfferDelayTime, WelcomeBackOfferActiveTime, NewFloorOfferCashBagMultiplaier,
                 NewFloorOfferTicketCount, NewFloorOfferActiveTime, EmergencyCallEventDuration,
                 EmergencyCallEventDelayTime, EmergencyCallEventCashMinimumMilestoneSums,
                 EmergencyCallEventCashBagMultiplaiers, RushHourDuration, RushHourTicketCount,
                 RushHourCashBagMultiplaier)
};

/// One floor's lists, under names that carry its number: `Floor2ProgressionPriceList`,
/// `Floor2Level3LocalUpgradePriceList`, `EmergencyCallEventMilestonesFloor2` and so on.
struct FloorConfig {
  int number = 0;
  std::string ProgressionPriceList;
  std::string AdBannerActivationList;
  std::array<std::string, kLevelsPerFloor> LocalUpgradePriceLists;
  std::string EmergencyCallEventMilestones;
  std::string EmergencyCallCashBagMultiplaiers;
  std::string EmergencyCallCashMaxSum;

  template <class Visitor>
  void VisitMembers(Visitor&& visitor) {
    VisitFloor(*this, visitor);
  }
  template <class Visitor>
  void VisitMembers(Visitor&& visitor) const {
    VisitFloor(*this, visitor);
  }

 private:
  template <class Self, class Visitor>
  static void VisitFloor(Self& self, Visitor& visitor) {
    const std::string floor = "Floor" + std::to_string(self.number);
    visitor(floor + "ProgressionPriceList", self.ProgressionPriceList);
    visitor(floor + "AdBannerActivationList", self.AdBannerActivationList);
    for (int level = 1; level <= kLevelsPerFloor; ++level) {
      visitor(floor + "Level" + std::to_string(level) + "LocalUpgradePriceList",
              self.LocalUpgradePriceLists[level - 1]);
    }
    visitor("EmergencyCallEventMilestones" + floor, self.EmergencyCallEventMilestones);
    visitor("EmergencyCallCashBagMultiplaiers" + floor, self.EmergencyCallCashBagMultiplaiers);
    visitor("EmergencyCallCashMaxSum" + floor, self.EmergencyCallCashMaxSum);
  }
};

/// The whole configuration record: the shared values, then a row for each floor from the first, whose keys stand
/// beside the shared ones.
struct GameConfig : SharedConfig {
  GameConfig();

  /// Floors count from 1. Throws std::out_of_range for a floor without a row.
  const FloorConfig& Floor(int number) const;

  std::vector<FloorConfig> floors;

  template <class Visitor>
  void VisitMembers(Visitor&& visitor) {
    SharedConfig::VisitMembers(visitor);
    for (FloorConfig& floor : floors) floor.VisitMembers(visitor);
  }
  template <class Visitor>
  void VisitMembers(Visitor&& visitor) const {
    SharedConfig::VisitMembers(visitor);
    for (const FloorConfig& floor : floors) floor.VisitMembers(visitor);
  }
};

/// The record in force: the built-in one until the kit has started.
const GameConfig& Config();
const GameConfig& BuiltInConfig();

/// A list-valued setting: where a record holds it.
using ConfigList = std::function<const std::string&(const GameConfig&)>;

/// Reads a list as a map or vector. One that does not parse gives the built-in values.
template <class T>
T ReadConfigList(ConfigList list) {
  try {
    return FromJsonText<T>(list(Config()));
  } catch (const JsonError&) {
    return FromJsonText<T>(list(BuiltInConfig()));
  }
}

/// How many floors the built-in configuration has rows for.
int ConfiguredFloors();

// Floors and levels count from 1; each throws std::out_of_range for a floor or level without a list.
ConfigList ProgressionPriceList(int floor);
ConfigList AdBannerActivationList(int floor);
ConfigList LocalUpgradePriceList(int floor, int level);
ConfigList EmergencyCallMilestoneList(int floor);
ConfigList EmergencyCallMultiplierList(int floor);
ConfigList EmergencyCallMaxCashList(int floor);

}  // namespace bedside
