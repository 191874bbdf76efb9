/// What the game manager asks of the parts of a floor above it. Each part says that it is one; the floor's assembly
/// hands the manager its pointers, so that the manager starts the floor in its own order without knowing the parts.
#pragma once

namespace bedside {

struct ProgressionObject;

/// The floor's table, which the manager starts at the first frame.
class IFloorProgression {
 public:
  virtual ~IFloorProgression() = default;

  // The start of a floor, in this order.
  virtual void LoadLocalUpgrades() = 0;
  virtual void OverrideRemotePrices() = 0;
  virtual void UpdateOnStartProgression() = 0;
  /// Offers what is ready.
  virtual void OnStart() = 0;

  /// What the guide line, and the help button, point at last.
  virtual const ProgressionObject& m_ReturnLastProgression() const = 0;
  virtual const ProgressionObject& m_ReturnLastHelperButtonObject() const = 0;
};

/// The guide line to the next purchase.
class IPurchaseGuide {
 public:
  virtual ~IPurchaseGuide() = default;

  /// Points the line at the next purchase, if the player can afford it.
  virtual void DrawPurcharePath() = 0;
};

/// The joystick hint on the HUD.
class ITutorialHint {
 public:
  virtual ~ITutorialHint() = default;

  virtual void EnableTutorialMeniu() = 0;
  virtual void DisableTutorialMeniu() = 0;
};

/// The settings screen's toggles, which follow the settings as loaded.
class ISettingsToggles {
 public:
  virtual ~ISettingsToggles() = default;

  virtual void RestoreSoundBool() = 0;
  virtual void RestoreMusicBool() = 0;
  virtual void RestoreHapticBool() = 0;
};

/// The countdown that announces an interstitial, and the bonus that it promises.
class IAdCountdown {
 public:
  virtual ~IAdCountdown() = default;

  virtual void ActivateAdWarning() = 0;
  virtual void UpdateText(int seconds) = 0;
  virtual void DisableAdWarning() = 0;
  /// Flies the bonus, which has been credited already, to the counter.
  virtual void SpawnReward() = 0;
};

/// The earnings of the time away, settled when a returning player opens the floor.
class IOfflineEarnings {
 public:
  virtual ~IOfflineEarnings() = default;

  virtual void ActivateOfflineManager() = 0;
};

}  // namespace bedside
