/// The contracts between a floor's progression and the objects that it drives.
#pragma once

#include "engine/core/tween.h"

namespace bedside {

class CameraHolder;

/// An entry of the floor's table: a purchase zone, a box, a key room, a tutorial step.
class IUnlock {
 public:
  virtual ~IUnlock() = default;

  /// Bought, opened, swept or completed.
  virtual bool IsUnlcokedArea() const = 0;
  /// Takes the done state without ceremony, as when a finished level is restored.
  virtual void UnlockObject() = 0;
  virtual void DebugUnlockObject() = 0;
  /// On offer.
  virtual bool IsPurchareObjectActive() const = 0;
  /// Offers the object. `onStart` is true while the floor is being restored.
  virtual void ActivatePurchare(int cost, bool onStart) = 0;
  /// Loads the saved state now.
  virtual void ActivateRestoreData() = 0;
  /// The money still missing.
  virtual int ReturnMoney() const = 0;
  /// Seconds between being offered and appearing.
  virtual float ReturnActivationDelayTime() const = 0;
};

/// Applies the global upgrades of its scope, when it starts and whenever one rises.
class IUpgradeable {
 public:
  virtual ~IUpgradeable() = default;

  virtual void CheckForUpgrades() = 0;
};

/// Something that a purchase zone improves.
class IUpgrade {
 public:
  virtual ~IUpgrade() = default;

  virtual Tween Upgrade(CameraHolder& camera) = 0;
  /// The zone was bought.
  virtual void IncressIndexUpgrade() = 0;
  /// The zone was restored as bought.
  virtual void ActivateOnStart() = 0;
};

}  // namespace bedside
