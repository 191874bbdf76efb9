/// The levels of the permanent upgrades: one record for all floors, whose draws each offer only what the floor has.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/singleton.h"
#include "game/foundation/upgrades_database.h"
#include "game/saving/saveable.h"

namespace bedside {

class UpgradeController : public SingletonBase<UpgradeController>, public ISaveable {
 public:
  using Scope = UpgradesDatabase::UpgradeScopeType;

  struct UpgradeInfo {
    UpgradesDatabase::UpgradeData upgradeData;
    int upgradeLevel = 0;

    const UpgradesDatabase::UpgradeData& GetUpgradeData() const { return upgradeData; }
    int GetCurrentLevel() const { return upgradeLevel; }
    float AppliedValue() const { return upgradeData.GetAppliedValueForLevel(upgradeLevel); }
    bool IsMaxLevel() const { return upgradeLevel >= upgradeData.maxLevel; }
    void IncreaseLevel() { upgradeLevel += IsMaxLevel() ? 0 : 1; }
    void ResetLevel() { upgradeLevel = 0; }
  };
  /// The three cards of a draw; null where there is nothing left to offer.
  using Cards = std::array<const UpgradeInfo*, 3>;

  UpgradesDatabase upgradesDatabase;
  /// In use while workers are upgraded at their floor's stations instead.
  UpgradesDatabase onlyPlayerUpgradesDatabase;
  Event<> OnUpgradeLevelUp;

  std::vector<const UpgradeInfo*> GetUpgradeInfos(Scope scope);
  void IncreaseUpgradeLevel(const std::string& label, bool shouldSave);
  Cards GetRandomUpgrades();
  std::vector<int> GetSpinWeights(const std::vector<Scope>& cards) const;

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;
  void OnFirstFrame() override { CompleteList(); }

 private:
  using Excluded = std::vector<const UpgradeInfo*>;

  const UpgradesDatabase& DatabaseInUse() const;
  UpgradeInfo* FindInfo(const std::string& label);
  void CompleteList();
  /// Of those that fit, are not excluded and are not of another floor.
  std::vector<const UpgradeInfo*> LowestLevelled(const std::function<bool(Scope)>& fits, const Excluded& excludeList,
                                                 const Excluded& elsewhere) const;
  const UpgradeInfo* GetRandomUpgradeOfType(Scope type, const Excluded& excludeList) const;
  const UpgradeInfo* GetRandomNonGlobalUpgrade(const Excluded& excludeList, const Excluded& elsewhere) const;

  std::vector<UpgradeInfo> upgradeInfos;
  /// Saved levels of cards that the configuration has switched off, kept for when it switches them back on.
  std::map<std::string, int> set_aside_;
};

}  // namespace bedside
