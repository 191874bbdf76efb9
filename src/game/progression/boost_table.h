/// What there is to know about each boost: how it is offered, how long it lasts, and whether it is on.
#pragma once

#include <string>
#include <vector>

#include "game/items/special_upgrades.h"

namespace bedside {

class ContentNode;

class SpetcialUpgradeDatabase {
 public:
  struct SpetcialUpgradeData {
    SpetcialUpgradeType m_SpetcialUpgradeType{};
    std::string m_SpetcialUpgradeMesh;      ///< The model on a spot, and the picture on panels.
    std::string m_SpetcialUpgradeDataName;  ///< Begins each of its save keys.
    std::string m_SpetcialUpgradeHeaderName;
    std::string m_SpetcialUpgradeWorldHeaderName;
    std::string m_SpetcialUpgradeDescription;
    // Seconds: the first use, which is free, and every later one.
    int m_SpetcialUpgradeActivationTime = 0;
    int m_SpetcialUpgradeAfterAdsActivationTime = 0;

    int m_ActivationIndex = 0;          ///< 1 once it has been used.
    int m_ActivationPreviuosIndex = 0;  ///< The same, before the latest use.
    int64_t m_ActivationTime = 0;       ///< On the server's clock; 0 when off, or begun with no clock.
    bool m_IsActive = false;
    bool m_DisableOffer = false;
    bool m_FirstTimeShowPopUp = false;  ///< Its panel has been seen.

    bool IsFree() const { return m_ActivationIndex == 0; }
    bool CanBeOffered() const { return !m_IsActive && !m_DisableOffer; }
    /// Of the latest use.
    int Duration() const;
    /// Never more than the duration, and 0 when either time is unknown.
    int SecondsLeftAt(int64_t now) const;
    void SwitchOff();
    const char* ReturnADWatchString() const;
  };

  static SpetcialUpgradeDatabase Read(const ContentNode& table);

  std::vector<SpetcialUpgradeData> m_SpetcialUpgradeData;

  // Each answers null when there is none.
  SpetcialUpgradeData* ReturnSpetcialUpgrade(SpetcialUpgradeType type);
  /// The same, but only if it can be offered.
  SpetcialUpgradeData* ReturnScooterSpetcialUpgrade(SpetcialUpgradeType type);
  /// Any that can be offered.
  SpetcialUpgradeData* ReturnFreeSpetcialUpgrade();
};

using BoostRecord = SpetcialUpgradeDatabase::SpetcialUpgradeData;

}  // namespace bedside
