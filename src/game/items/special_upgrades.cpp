/*
 * Starts and ends boosts: each call looks up the entry, announces it through an event, then shows
 * or hides its model. Movement boosts also play the particles, and starting one hides the models
 * of the others.
 */
#include "game/items/special_upgrades.h"

#include "engine/graphics/particle_emitter.h"

namespace bedside {
namespace {

void ShowModel(const SpetcialUpgrade& upgrade, bool shown) {
  if (upgrade.m_SpetcialObject) upgrade.m_SpetcialObject->SetActive(shown);
}

}  // namespace

void SpetcialUpgrades::ActivateSpetcialUpgrade(SpetcialUpgradeType type) {
  const SpetcialUpgrade& upgrade = ReturnSpetcialUpgrade(type);
  if (upgrade.IsMovement()) {
    if (m_ParticalSystem) m_ParticalSystem->Play();
    // This hides the starting boost's own model too, so the final ShowModel has to come after the
    // loop.
    for (const SpetcialUpgrade& other : m_SpetcialUpgrades) {
      if (other.IsMovement() && object().IsActive()) ShowModel(other, false);
    }
  }
  m_ActivateSpetcialUpgrade(upgrade);
  ShowModel(upgrade, true);
}

void SpetcialUpgrades::DisableSpetcialUpgrade(SpetcialUpgradeType type) {
  const SpetcialUpgrade& upgrade = ReturnSpetcialUpgrade(type);
  if (upgrade.IsMovement() && m_ParticalSystem) m_ParticalSystem->Play();
  m_DefaultUpgrade(upgrade);
  ShowModel(upgrade, false);
}

const SpetcialUpgrade& SpetcialUpgrades::ReturnSpetcialUpgrade(SpetcialUpgradeType type) const {
  const auto found = std::ranges::find(m_SpetcialUpgrades, type, &SpetcialUpgrade::m_UpgradeType);
  // An unlisted type falls back to the first entry; with an empty list, at(0) throws.
  return found != m_SpetcialUpgrades.end() ? *found : m_SpetcialUpgrades.at(0);
}

}  // namespace bedside
