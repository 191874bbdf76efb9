/*
 * Keeps the upgrade levels, prices and stars of one station. Loading sets the prices first, builds
 * one entry for each upgrade of each worker, lays the saved levels over them and applies the
 * result to the workers. A purchase then runs through IncreaseUpgradeLevel, which pays, saves,
 * applies and redraws the button before it raises its events. The star events go to
 * GameProgressionManager, which compares its star total with the level's need, so the count has to
 * rise before the completion is raised. Star totals and task progress are summed from the same
 * entries when asked for, not stored.
 */
#include "game/progression/local_upgrades.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/currency/wallet.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/progression/local_upgrade_panel.h"
#include "game/progression/progression_manager.h"
#include "game/staff/worker.h"

namespace bedside {
namespace {

constexpr int kPriceKeysPerFloor = 100;

void Apply(const LocalUpgradeInfo& info) {
  info.localUpgradeInfo->ReturniLocalUpgrade()->UpgradeWorker(info.upgradeData, info.upgradeLevel);
}

// The manager's index counts from 0 and a station's m_Level from 1, so index 0 is the station with
// m_Level 1.
int LevelBeingPlayed() { return *GameProgressionManager::m_Level + 1; }

}  // namespace

bool LocalUpgradeInfo::IsListed(bool upgradeTask, UpgradesDatabase::UpgradeScopeType taskScope) const {
  return localUpgradeInfo->object().IsActive() && !IsMaxLevel() &&
         (!upgradeTask || upgradeData.upgradeScopeType == taskScope);
}

void LocalUpgradesHolder::OnCreate() {
  if (Config().SeparateWorkersAndPlayerUpgrades == 0) object().SetActive(false);
}

// Only exactly 1 makes stars count, whereas OnCreate switches the object off only at 0; a setting
// of 2 would leave the station on without stars.
bool LocalUpgradesManager::AreStarsCounted() { return Config().SeparateWorkersAndPlayerUpgrades == 1; }

bool LocalUpgradesManager::GivesStars() const { return AreStarsCounted() && m_Level == LevelBeingPlayed(); }

void LocalUpgradesManager::LoadLocalUpgrade() {
  // This has to come before the restore, because every entry copies its price out of
  // m_UpgradePriceList when it is built.
  OverridePrices();
  RestoreState({});  // For a station that has no record yet.
  LoadOne(*this);
  std::ranges::for_each(upgradeInfos, Apply);
  CheckIsMaxUpgraded();
  m_LevelText->text = std::to_string(m_Level);
}

void LocalUpgradesManager::OverridePrices() {
  // A station outside the configured floors or levels keeps the prices it was set up with.
  if (m_FloorNumber < 1 || m_FloorNumber > ConfiguredFloors() || m_Level < 1 || m_Level > kLevelsPerFloor) return;
  const auto prices = ReadConfigList<std::map<int, int>>(LocalUpgradePriceList(m_FloorNumber, m_Level));
  int key = m_FloorNumber * kPriceKeysPerFloor;
  for (int& price : m_UpgradePriceList) {
    // The key moves on even where nothing is listed, so a gap leaves that one price alone and does
    // not shift the rest. On floor 2 the first three prices are looked up under 201, 202 and 203.
    if (const auto listed = prices.find(++key); listed != prices.end()) price = listed->second;
  }
}

SaveState LocalUpgradesManager::CaptureState() const {
  SaveState state;
  for (const LocalUpgradeInfo& info : upgradeInfos) state.Set(info.upgradeData.upgradeLabel, info.upgradeLevel);
  return state;
}

void LocalUpgradesManager::RestoreState(const SaveState& state) {
  // Loading runs this up to twice, so the list is emptied first; otherwise each upgrade would be
  // entered twice.
  upgradeInfos.clear();
  for (const WorkerData& worker : m_WorkerUpgradeData) {
    for (const UpgradesDatabase::UpgradeData& data : worker.upgradesDatabase.upgradesDatabase) {
      int level = 0;
      state.Read(data.upgradeLabel, level);
      // A record may exceed the present maximum: a saved 7 with a maxLevel of 5 becomes 5.
      level = std::clamp(level, 0, data.maxLevel);
      upgradeInfos.push_back({data, worker.m_LocalWorkerUpgrade, level, GetPriceUpgrade(level)});
    }
  }
}

void LocalUpgradesManager::ActivatePanel() {
  // Stations of finished levels still open; one of a later level does not. At index 1, level 2 is
  // being played, and station 3 stays shut.
  if (m_Level <= LevelBeingPlayed()) LocalUpgradePanel::Instance()->ActivatePanel(*this);
}

// The pointers lead into upgradeInfos and dangle once RestoreState rebuilds it, so take a new list
// after each load.
std::vector<const LocalUpgradeInfo*> LocalUpgradesManager::Listed() const {
  std::vector<const LocalUpgradeInfo*> listed;
  for (const LocalUpgradeInfo& info : upgradeInfos) {
    if (info.IsListed(GameManager::Instance()->m_UpgradeTask, m_WorkerTypeTask)) listed.push_back(&info);
  }
  return listed;
}

void LocalUpgradesManager::IncreaseUpgradeLevel(const std::string& upgradeLabel) {
  const auto info = std::ranges::find_if(
      upgradeInfos, [&](const LocalUpgradeInfo& each) { return each.upgradeData.upgradeLabel == upgradeLabel; });
  if (info == upgradeInfos.end()) {
    return Log::Warning("Could not find UpgradeInfo with label " + upgradeLabel + ". Upgrade level not increased.");
  }
  if (info->IsMaxLevel() || Wallet().ReturnMoney() < info->upgradePrice) return;

  // The cash and the level are saved in one frame, so a kill keeps both or neither.
  Wallet().RemoveMoney(info->upgradePrice);
  Wallet().Save();
  // The level rises first, so the price is that of the step after the one just bought, and both
  // SaveOne and Apply see the new level.
  info->upgradePrice = GetPriceUpgrade(++info->upgradeLevel);
  SaveOne(*this);
  Apply(*info);
  LocalUpgradePanel::Instance()->UpdateOneButton(*info);

  m_Task();
  if (GivesStars()) {
    m_GiveStars(object());
    m_IncreaseStarCount();
    m_UnlockSecondPurchareAreas(false);
  }
  GameManager::m_DrawPurcharePath();
  CheckIsMaxUpgraded();
}

void LocalUpgradesManager::CheckIsMaxUpgraded() {
  if (!IsMaxUpgraded()) return;
  m_OnMax();
  LocalUpgradePanel::Instance()->DiActivatePanel();
}

bool LocalUpgradesManager::IsMaxUpgraded() const {
  // An empty list counts as fully upgraded, since all_of holds for no elements.
  return std::ranges::all_of(upgradeInfos, &LocalUpgradeInfo::IsMaxLevel);
}

void LocalUpgradesManager::ResetAllUpgrades() {
  // Prices and workers go back too: otherwise the first level would sell at the price of a later one, and the workers
  // would keep what they no longer have until the floor is loaded again.
  for (LocalUpgradeInfo& info : upgradeInfos) {
    info.upgradeLevel = 0;
    info.upgradePrice = GetPriceUpgrade(0);
    Apply(info);
  }
  SaveOne(*this);
}

int LocalUpgradesManager::GetPriceUpgrade(int level) const {
  // Levels beyond the list cost its last price: with 10, 20, 30, level 1 costs 20 and level 5
  // costs 30.
  return m_UpgradePriceList[std::min<size_t>(level, m_UpgradePriceList.size() - 1)];
}

int LocalUpgradesManager::ReturnLessCostUpgradePrice() const {
  // Starts one past the last index, so with nothing left to buy the last price is answered.
  // Otherwise the least upgraded entry decides, which is the cheapest as long as prices do not
  // fall with the level.
  int lowest = static_cast<int>(m_UpgradePriceList.size());
  for (const LocalUpgradeInfo& info : upgradeInfos) {
    if (!info.IsMaxLevel()) lowest = std::min(lowest, info.upgradeLevel);
  }
  return GetPriceUpgrade(lowest);
}

int LocalUpgradesManager::ReturnStarXpMaximum() const {
  int levels = 0;
  // Counted from the workers' databases rather than upgradeInfos, so the maximum is right even
  // before the station has been loaded.
  for (const WorkerData& worker : m_WorkerUpgradeData) {
    for (const UpgradesDatabase::UpgradeData& data : worker.upgradesDatabase.upgradesDatabase) levels += data.maxLevel;
  }
  return levels * GameProgressionManager::kStarsPerPurchase;
}

int LocalUpgradesManager::ReturnCollectedStars() const {
  return ReturnLevelCount() * GameProgressionManager::kStarsPerPurchase;
}

int LocalUpgradesManager::ReturnLevelCount() const {
  int levels = 0;
  for (const LocalUpgradeInfo& info : upgradeInfos) levels += info.upgradeLevel;
  return levels;
}

int LocalUpgradesManager::CheckIsTaskCompleted(Scope worker) const {
  int levels = 0;
  for (const LocalUpgradeInfo& info : upgradeInfos) {
    if (info.upgradeData.upgradeScopeType == worker) levels += info.upgradeLevel;
  }
  return levels;
}

}  // namespace bedside
