/*
 * Picks the configuration record in force and finds list settings by floor and level. The finders
 * return a pointer to a member, wrapped as a ConfigList, instead of the text itself.
 * ReadConfigList can thus apply the same finder to the current record and, if that text does not
 * parse, to the built-in one.
 */
#include "game/foundation/game_config.h"

#include <array>

#include "kit/tavrix.h"

namespace bedside {

const GameConfig& Config() {
  // Decided afresh at each call, so code that runs early gets the built-in values and the same
  // code later gets the kit's record.
  return Tavrix::Initialized() ? Tavrix::Data().GetCustomConfig<GameConfig>() : BuiltInConfig();
}

const GameConfig& BuiltInConfig() {
  // Built at the first call and kept until exit, so references to it stay valid.
  static const GameConfig builtIn;
  return builtIn;
}

ConfigList ProgressionPriceList(int floor) {
  static constexpr std::array kLists{&GameConfig::Floor1ProgressionPriceList, &GameConfig::Floor2ProgressionPriceList,
                                     &GameConfig::Floor3ProgressionPriceList, &GameConfig::Floor4ProgressionPriceList};
  // Floors count from 1 and the table from 0. Floor 0 turns into a huge unsigned index, so at()
  // throws for it as it does for floor 5.
  return kLists.at(floor - 1);
}

// The keys in these texts are the banner ids that AdBannerManager::ActivateBanners counts out.
ConfigList AdBannerActivationList(int floor) {
  static constexpr std::array kLists{
      &GameConfig::Floor1AdBannerActivationList, &GameConfig::Floor2AdBannerActivationList,
      &GameConfig::Floor3AdBannerActivationList, &GameConfig::Floor4AdBannerActivationList};
  return kLists.at(floor - 1);
}

ConfigList LocalUpgradePriceList(int floor, int level) {
  static constexpr std::array kLists{
      &GameConfig::Floor1Level1LocalUpgradePriceList, &GameConfig::Floor1Level2LocalUpgradePriceList,
      &GameConfig::Floor1Level3LocalUpgradePriceList, &GameConfig::Floor1Level4LocalUpgradePriceList,
      &GameConfig::Floor1Level5LocalUpgradePriceList, &GameConfig::Floor2Level1LocalUpgradePriceList,
      &GameConfig::Floor2Level2LocalUpgradePriceList, &GameConfig::Floor2Level3LocalUpgradePriceList,
      &GameConfig::Floor2Level4LocalUpgradePriceList, &GameConfig::Floor2Level5LocalUpgradePriceList,
      &GameConfig::Floor3Level1LocalUpgradePriceList, &GameConfig::Floor3Level2LocalUpgradePriceList,
      &GameConfig::Floor3Level3LocalUpgradePriceList, &GameConfig::Floor3Level4LocalUpgradePriceList,
      &GameConfig::Floor3Level5LocalUpgradePriceList, &GameConfig::Floor4Level1LocalUpgradePriceList,
      &GameConfig::Floor4Level2LocalUpgradePriceList, &GameConfig::Floor4Level3LocalUpgradePriceList,
      &GameConfig::Floor4Level4LocalUpgradePriceList, &GameConfig::Floor4Level5LocalUpgradePriceList};
  // The table lies floor by floor, with kLevelsPerFloor entries each, and its order must keep to
  // that. Floor 2, level 3 gives 1 * 5 + 3 - 1 = 7, the eighth entry.
  return kLists.at((floor - 1) * kLevelsPerFloor + level - 1);
}

ConfigList EmergencyCallMilestoneList(int floor) {
  // Ordered by floor, like the other tables here; a further floor needs an entry in each of them.
  static constexpr std::array kLists{
      &GameConfig::EmergencyCallEventMilestonesFloor1, &GameConfig::EmergencyCallEventMilestonesFloor2,
      &GameConfig::EmergencyCallEventMilestonesFloor3, &GameConfig::EmergencyCallEventMilestonesFloor4};
  return kLists.at(floor - 1);
}

ConfigList EmergencyCallMultiplierList(int floor) {
  static constexpr std::array kLists{
      &GameConfig::EmergencyCallCashBagMultiplaiersFloor1, &GameConfig::EmergencyCallCashBagMultiplaiersFloor2,
      &GameConfig::EmergencyCallCashBagMultiplaiersFloor3, &GameConfig::EmergencyCallCashBagMultiplaiersFloor4};
  return kLists.at(floor - 1);
}

ConfigList EmergencyCallMaxCashList(int floor) {
  static constexpr std::array kLists{
      &GameConfig::EmergencyCallCashMaxSumFloor1, &GameConfig::EmergencyCallCashMaxSumFloor2,
      &GameConfig::EmergencyCallCashMaxSumFloor3, &GameConfig::EmergencyCallCashMaxSumFloor4};
  return kLists.at(floor - 1);
}

}  // namespace bedside
