/// What the upgrade draw asks of the things that its cards improve.
#pragma once

#include "game/foundation/upgrades_database.h"

namespace bedside {

/// A machine, a worker or the medicine registry; the doctor, who is on every floor, takes his own cards anywhere. The
/// draw offers a card only while something active on the floor takes it, so that each floor is offered what it has
/// built, hired and unlocked, whatever its number.
class IUpgradeTaker {
 public:
  virtual ~IUpgradeTaker() = default;

  /// Whether this card would change something here.
  virtual bool TakesUpgrade(const UpgradesDatabase::UpgradeData& card) const = 0;
};

}  // namespace bedside
