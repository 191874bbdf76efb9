/// A level's upgrade station, where its workers are improved for cash. Each level bought is five of the level's stars.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/foundation/tags.h"
#include "game/foundation/upgrades_database.h"
#include "game/player/nearby_contracts.h"
#include "game/saving/saveable.h"

namespace bedside {

class LocalWorkerUpgrade;
namespace ui {
class Text;
}

struct LocalUpgradeInfo {
  UpgradesDatabase::UpgradeData upgradeData;
  LocalWorkerUpgrade* localUpgradeInfo = nullptr;  ///< The worker.
  int upgradeLevel = 0;
  int upgradePrice = 0;  ///< Of the next level.

  bool IsMaxLevel() const { return upgradeLevel >= upgradeData.maxLevel; }
  /// Its worker is hired and it has a level left; during an upgrade task, it is also of the task's scope.
  bool IsListed(bool upgradeTask, UpgradesDatabase::UpgradeScopeType taskScope) const;
};

/// On whatever is there only while stations are.
class LocalUpgradesHolder : public Component {
 public:
  void OnCreate() override;
};

/// It sits on the station's pad.
class LocalUpgradesManager : public LocalUpgradesHolder, public ISaveable, public INearbyPanel {
 public:
  using Scope = UpgradesDatabase::UpgradeScopeType;
  static constexpr const char* kTag = tags::kUpgradeStation;

  struct WorkerData {
    UpgradesDatabase upgradesDatabase;
    LocalWorkerUpgrade* m_LocalWorkerUpgrade = nullptr;
  };

  static inline Event<const Object&> m_GiveStars;
  static inline Event<> m_IncreaseStarCount;
  static inline Event<bool> m_UnlockSecondPurchareAreas;

  std::vector<WorkerData> m_WorkerUpgradeData;
  // Both count from 1.
  int m_Level = 1;
  int m_FloorNumber = 1;
  std::vector<int> m_UpgradePriceList;  ///< By an upgrade's own level; never empty.
  ui::Text* m_LevelText = nullptr;
  Event<> m_OnMax;  ///< Nothing is left to buy.
  Event<> m_Task;   ///< A level has been bought.

  /// Whether the levels of a floor need their stations' stars.
  static bool AreStarsCounted();
  /// Only during its own level: one that was finished while stations were off has all its stars already.
  bool GivesStars() const;

  /// Takes the configured prices and the saved levels, and applies those; also while stations are switched off.
  void LoadLocalUpgrade();
  void ActivatePanel() override;
  /// Buys one level, if there is one left and the cash for it.
  void IncreaseUpgradeLevel(const std::string& upgradeLabel);
  void CheckIsMaxUpgraded();
  bool IsMaxUpgraded() const;
  void ResetAllUpgrades();

  int GetPriceUpgrade(int level) const;
  int ReturnLessCostUpgradePrice() const;
  /// What the panel would list now.
  std::vector<const LocalUpgradeInfo*> Listed() const;
  const std::vector<LocalUpgradeInfo>& UpgradeInfos() const { return upgradeInfos; }

  int ReturnStarXpMaximum() const;
  int ReturnCollectedStars() const;
  /// The levels bought here.
  int ReturnLevelCount() const;
  /// The same, for one kind of worker.
  int CheckIsTaskCompleted(Scope worker) const;
  void SetTaskWorkerType(Scope worker) { m_WorkerTypeTask = worker; }

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

 private:
  void OverridePrices();

  Scope m_WorkerTypeTask = Scope::DOCTOR;
  std::vector<LocalUpgradeInfo> upgradeInfos;
};

}  // namespace bedside
