/// How the rest of the game hires, improves and hurries a worker.
#pragma once

#include "game/foundation/upgrades_database.h"

namespace bedside {

class IWorkerStats {
 public:
  virtual ~IWorkerStats() = default;

  /// Hires the worker.
  virtual void Upgrade() = 0;
  virtual void StopAction() = 0;
  /// Puts a worker who was hired in an earlier run back to work.
  virtual void ActivateInGameStart() = 0;
};

class ILocalUpgrade {
 public:
  virtual ~ILocalUpgrade() = default;

  virtual void UpgradeWorker(const UpgradesDatabase::UpgradeData& data, int level) = 0;
};

/// The rush-hour speed buff. Switching it twice changes nothing.
class ISirenaBuff {
 public:
  virtual ~ISirenaBuff() = default;

  virtual void EnableBuff() = 0;
  virtual void DisableBuff() = 0;
};

}  // namespace bedside
