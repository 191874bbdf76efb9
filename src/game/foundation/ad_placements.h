/// The names with which the game labels its ad requests.
#pragma once

namespace bedside {

// Gathers the placement labels as compile-time strings, without state or logic, so that callers
// share one spelling of each. The text is what tells placements apart, so every value must stay
// different from the others.
struct AdPlacements {
  // This label and the next begin with a short form of the ad type, while those below spell it out
  // after "ad_".
  static constexpr const char* AD_INTERSTITIAL_EXPAND_AREA = "int_expand_area";
  static constexpr const char* AD_REWARDED_ONLINE_SHOP_DOUBLE_MONEY = "rew_online_shop_double_money";
  static constexpr const char* AD_REWARDED_CASH_BAG = "ad_rewarded_cash_bag";
  static constexpr const char* AD_REWARDED_CASH_LEVELUP = "ad_rewarded_cash_levelup";
  static constexpr const char* AD_REWARDED_COLLECT_FLOOR_MONEY = "ad_rewarded_collect_floor_money";
  static constexpr const char* AD_REWARDED_CASH_UI = "ad_rewarded_cash_ui";
  static constexpr const char* AD_INTERSTITIAL_COLLECT_MONEY = "ad_interstitial_collect_money";
  static constexpr const char* AD_INTERSTITIAL_SPEND_MONEY = "ad_interstitial_spend_money";
  static constexpr const char* AD_INTERSTITIAL_AFK = "ad_interstitial_afk";
  static constexpr const char* AD_REWARDED_UPGRADE_GAMBLE = "ad_rewarded_upgrade_gamble";
  // Differs from the label above only by its ending, so the two are counted as separate
  // placements.
  static constexpr const char* AD_REWARDED_UPGRADE_GAMBLE_LAST = "ad_rewarded_upgrade_gamble_last";
  // The spelling is part of the value, here and in the two below; correcting it would make a
  // different label.
  static constexpr const char* AD_SPETCIAL_UPGRADE_SPEED_BOOST = "ad_spetcial_upgrade_speed_boost";
  static constexpr const char* AD_SPETCIAL_UPGRADE_ROLLER_SKATES = "ad_spetcial_upgrade_roller_skates";
  static constexpr const char* AD_SPETCIAL_UPGRADE_MAGNET = "ad_spetcial_upgrade_magnet";
  static constexpr const char* AD_REWARDED_CASH_LOCALUPGRADE = "ad_rewarded_cash_localupgrade";
  static constexpr const char* AD_REWARDED_RUSH_HOUR_BUFF = "ad_rewarded_rush_hour_buff";
};

}  // namespace bedside
