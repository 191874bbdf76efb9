/*
 * Turns the upgrade table of a content file into rows and answers questions about them.
 * UpgradesDatabase::Read takes the weights and then the upgrades, passing each upgrade row through
 * UpgradeData::Read, which checks its keys. Afterwards cards are found by label, and their values
 * are computed on request from level, start and step.
 */
#include "game/foundation/upgrades_database.h"

#include <algorithm>
#include <array>

#include "engine/data/content.h"

namespace bedside {
UpgradesDatabase::UpgradeScopeType UpgradesDatabase::ReadScope(const ContentNode& node) {
  static constexpr std::array kNames{BEDSIDE_ENUMERATOR_NAMES(BEDSIDE_UPGRADE_SCOPES)};
  // The position of the name in the list becomes the enumerator's number.
  return static_cast<UpgradesDatabase::UpgradeScopeType>(node.AsIndex(kNames));
}

float UpgradesDatabase::UpgradeData::GetAppliedValueForLevel(int level) const {
  const float shown = GetValueForLevel(level);
  // A percentage scales the start: from 2, at 10 percent a level, level 3 shows 30 and applies
  // 2.6. A step adds: from 4, step 2, level 3 shows and applies 10.
  return upgradeValueType == UpgradeValueType::PERCENTAGE ? initialValue * (1 + shown / 100) : shown;
}

float UpgradesDatabase::UpgradeData::GetValueForLevel(int level) const {
  // With 5 levels, level 8 still gains only as much as level 5.
  const float gain = upgradeValueStep * static_cast<float>(std::min(level, maxLevel));
  return upgradeValueType == UpgradeValueType::PERCENTAGE ? gain : initialValue + gain;
}

UpgradesDatabase::UpgradeData UpgradesDatabase::UpgradeData::Read(const ContentNode& row) {
  // Cast by position, so the order must follow UpgradeType's.
  static constexpr std::array<std::string_view, 6> kTypes{"capacity", "walk_speed",     "work_speed",
                                                          "value",    "collect_radius", "clean_speed"};
  row.CheckKeys({"label", "icon", "text", "scope", "type", "medicine", "from", "step", "percent", "levels", "after"});
  // Equal means both or neither.
  if (row.Has("step") == row.Has("percent")) row.Fail("an upgrade has either a step or a percent");
  // A row without a medicine stores number 0, which is also Pill's.
  const ContentNode medicine = row["medicine"];
  return {
      .upgradeIcon = row["icon"].As<std::string>(),
      .upgradeLabel = row["label"].As<std::string>(),
      .upgradeType = static_cast<UpgradeType>(row["type"].AsIndex(kTypes)),
      .upgradeScopeType = ReadScope(row["scope"]),
      .upgradeValueType = row.Has("percent") ? UpgradeValueType::PERCENTAGE : UpgradeValueType::NUMERICAL,
      .upgradeMedicineType = static_cast<MedicineType>(medicine ? medicine.AsIndex(MedicineTypeNames()) : 0),
      .upgradeDescription = row["text"].As<std::string>(),
      .initialValue = row["from"].As<float>(),
      .upgradeValueStep = row[row.Has("percent") ? "percent" : "step"].As<float>(),
      .maxLevel = row["levels"].As<int>(),
      .minTaskToUnlock = row["after"].Or(0),
  };
}

UpgradesDatabase UpgradesDatabase::Read(const ContentNode& table) {
  table.CheckKeys({"weights", "upgrades"});
  UpgradesDatabase database;
  for (const ContentNode& row : table["weights"].Items()) {
    row.CheckKeys({"scope", "weight"});
    database.upgradeSpinWeights.push_back({ReadScope(row["scope"]), row["weight"].As<int>()});
  }
  for (const ContentNode& row : table["upgrades"].Items()) {
    UpgradeData upgrade = UpgradeData::Read(row);
    // The controller finds and saves levels by label, so two cards sharing one would share a
    // level.
    if (!database.GetUpgradeByLabel(upgrade.upgradeLabel).upgradeLabel.empty()) row.Fail("this label is taken");
    database.upgradesDatabase.push_back(std::move(upgrade));
  }
  return database;
}

UpgradesDatabase::UpgradeData UpgradesDatabase::GetUpgradeByLabel(std::string_view label) const {
  const auto found = std::ranges::find(upgradesDatabase, label, &UpgradeData::upgradeLabel);
  return found == upgradesDatabase.end() ? UpgradeData() : *found;
}

int UpgradesDatabase::GetSpinWeight(UpgradeScopeType scope) const {
  // Rows of the same scope add up, 5 and 3 to 8; a scope without rows weighs 0.
  int sum = 0;
  for (const UpgradeSpinWeight& entry : upgradeSpinWeights) sum += entry.scopeType == scope ? entry.spinWeight : 0;
  return sum;
}

}  // namespace bedside
