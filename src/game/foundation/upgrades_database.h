/// The table of permanent upgrades that the player wins as cards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "game/foundation/medicine_type.h"

// clang-format off
#define BEDSIDE_UPGRADE_SCOPES(X) \
  X(GLOBAL) X(MEDICINE) X(LAB_WORKER) X(EMERGENCY_WORKER) X(EMERGENCY_DOCTOR) X(STORAGE_WORKER) X(DOCTOR) X(NURSE) \
  X(CLEANER) X(PILL_MACHINE) X(SYRUP_MACHINE) X(BANDAGE_MACHINE) X(SYRINGE_MACHINE) X(PILL_UPGRADE_MACHINE) \
  X(SYRUP_UPGRADE_MACHINE) X(BANDAGE_UPGRADE_MACHINE) X(SYRINGE_UPGRADE_MACHINE) X(EMERGENCY_MEDICINE) \
  X(XRAY_DOCTOR) X(SURGERY_DOCTOR) X(REBILITATION_TRAINER) X(PROTHESIS_DOCTOR) X(THERAPY_DOCTOR) \
  X(MUSIC_THERAPY_DOCTOR) X(ART_THERAPY_DOCTOR) X(SLEEP_THERAPY_DOCTOR) X(SHEF_WORKER) X(WAITRESS_WORKER) \
  X(CHILD_DOCTOR) X(ULTRA_SOUND_DOCTOR) X(CLOWN_DOCTOR) X(DENTIST_DOCTOR)
// clang-format on

namespace bedside {

class ContentNode;

class UpgradesDatabase {
 public:
  enum class UpgradeType {
    INCREASE_CARRY_CAPACITY,
    INCREASE_WALKSPEED,
    INCREASE_WORK_SPEED,
    INCREASE_MEDICINE_VALUE,
    INCREASE_MONEY_COLLECTRADIUS,
    INCREASE_CLEAN_SPEED,
  };
  enum class UpgradeValueType { NUMERICAL, PERCENTAGE };
  /// Whom an upgrade is for; GLOBAL is the doctor.
  enum class UpgradeScopeType { BEDSIDE_ENUMERATORS(BEDSIDE_UPGRADE_SCOPES) };

  struct UpgradeData {
    std::string upgradeIcon;   ///< A model's name.
    std::string upgradeLabel;  ///< Unique; the key of the saved level.
    UpgradeType upgradeType{};
    UpgradeScopeType upgradeScopeType{};
    UpgradeValueType upgradeValueType{};
    MedicineType upgradeMedicineType{};
    std::string upgradeDescription;
    float initialValue = 0;
    float upgradeValueStep = 0;
    int maxLevel = 0;
    int minTaskToUnlock = 0;  ///< The card is drawn only once the unlock counter is above this.

    /// The value that takes effect.
    float GetAppliedValueForLevel(int level) const;
    /// The value that a card shows.
    float GetValueForLevel(int level) const;

    static UpgradeData Read(const ContentNode& row);
  };

  struct UpgradeSpinWeight {
    UpgradeScopeType scopeType;
    int spinWeight;
  };

  /// Reads a table with the keys `weights` and `upgrades`.
  static UpgradesDatabase Read(const ContentNode& table);
  static UpgradeScopeType ReadScope(const ContentNode& node);

  /// An empty record when there is none of that label.
  UpgradeData GetUpgradeByLabel(std::string_view label) const;
  int GetSpinWeight(UpgradeScopeType scope) const;

  std::vector<UpgradeSpinWeight> upgradeSpinWeights;
  std::vector<UpgradeData> upgradesDatabase;
};

}  // namespace bedside
