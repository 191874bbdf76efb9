/// The hub of a floor: the game-wide flags, the unlock counter, and the order in which the floor's managers start.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/singleton.h"
#include "game/foundation/floor_contracts.h"
#include "game/foundation/medicine_type.h"
#include "game/saving/saveable.h"

namespace bedside {

class SaveProgression;
struct ProgressionObject;

class GameManager : public SingletonBase<GameManager>, public ISaveable {
 public:
  // The player's settings, which outlive a floor.
  static inline AppStatic<bool> m_IsSoundOn{true};
  static inline AppStatic<bool> m_IsMusicOn{true};
  static inline AppStatic<bool> m_IsHapticOn{true};

  ITutorialHint* m_UiManager = nullptr;
  SaveProgression* m_SaveProgression = nullptr;
  ISettingsToggles* m_OptionPanel = nullptr;
  IAdCountdown* m_AdWarning = nullptr;
  IOfflineEarnings* m_OfflineManager = nullptr;
  IFloorProgression* m_GameProgressionManager = nullptr;
  /// Lets the office send its first patients; the floor's assembly hands it in.
  std::function<void()> m_ActivatePatientSpawn;
  bool hasIntro = false;  ///< On the very first play, the floor's intro starts the progression.

  /// One more than the number of objects unlocked so far; the game's "level" for gates and analytics.
  int m_HowMuchObjectUnlocked = 1;
  bool m_IsFirstPlay = true;
  bool m_FirstTimeStarterPackShown = false;
  bool m_UpgradeTask = false;  ///< An upgrade task is open.

  // The developer's switches.
  bool m_IsAdShowDisable = false;
  bool m_IsRewardVideoDisable = false;  ///< Rewards are granted without their ad.
  bool m_IsProjectTimeIncrease = false;

  // What the progression introduced last; whoever spawns the first patient for it clears it.
  std::optional<MedicineType> m_IntriduceMedicineIndex;
  std::optional<MedicineType> m_IntruduceEmergencyMedicineIndex;
  std::optional<MedicineType> m_SpawnFirstPatient;

  // The developer's three switches, which the debug panel flips.
  static inline Event<> m_OnAdDisableEnable, m_OnVideoRewardDisableEnable, m_OnProjectTimeIncreaseDisableEnable;

  /// A moment at which an interstitial may be shown, with its placement.
  static inline Event<const std::string&> m_IntersticialActivation;
  /// One more object is unlocked.
  static inline Event<> m_IncreaseHowMuchObjectCountUnlocked;
  /// The next purchase, or the cash for it, may have changed: the guide line is drawn again.
  static inline Event<> m_DrawPurcharePath;
  /// A setting has changed and should be saved.
  static inline Event<> m_SaveSettings;
  /// The taxi has brought the new player: the joystick hint shows.
  static inline Event<> m_ShowJoystickHint;
  /// The bonus of an interstitial that was watched, to be credited at once.
  static inline Event<int> m_PayInterstitialBonus;

  // A medicine comes into play, as the floor's table says, and the next patient is to be steered towards it.
  static inline Event<MedicineType> m_IntriduceMedicine, m_IntriduceEmergencyMedicine, m_IntriduceNewPatientAction;

  Event<> m_ActivateTutorial;          ///< The very first play begins.
  Event<> m_DebugIncreaseObjectCount;  ///< The unlock counter is about to rise.
  Event<> m_ShowHelpButton;
  Event<> m_OnEnableStartedPackButton;

  void Save() { SaveOne(*this); }
  void IncreaseObjectUnlockedCount();
  bool IsInterstitialAvalableByLevel() const;
  bool IsStartedPackAvalableByLevel() const;
  bool CanUseUpgrade(int index) const { return index < m_HowMuchObjectUnlocked; }

  /// Restores the floor's table and offers what is ready.
  void ActivateGameProgression();
  /// Points the guide line at the next purchase, if the player can afford it.
  void DrawPurcharePath() {
    if (m_DrawPath) m_DrawPath->DrawPurcharePath();
  }
  const ProgressionObject& ReturnLastProgression() const;
  const ProgressionObject& ReturnHelperButtonLastProgression() const;

  /// By the partner platform, an offer or the developer. Rewarded ads stay.
  bool AreAdsOff() const;
  /// An offer has switched off interstitials, billboards and the banner for good.
  void DisableAdsStartedPack();
  /// Shows one if one may be shown now, usually after a countdown.
  void ShowInterstitial(const std::string& placement);

  void EnableInterstitial();
  // Each flips its switch and saves.
  void IsAdShowDisable() { Flip(m_IsAdShowDisable); }
  void IsVideoRewardDisableEnable() { Flip(m_IsRewardVideoDisable); }
  void ProjectSpeedIncreaseEnableDisable() { Flip(m_IsProjectTimeIncrease); }

  /// Shows the joystick hint.
  void EnableTutorial();
  /// Hides it, once in a run.
  void DisableTutorial();

  void IntriduceNewMedicineByType(MedicineType type) { m_IntriduceMedicineIndex = type; }
  void IntruduceNewEmergencyMedicine(MedicineType type) { m_IntruduceEmergencyMedicineIndex = type; }
  void IntriduceNewPatient(MedicineType type) { m_SpawnFirstPatient = type; }

  SaveProgression* ReturnSaveProgression() const { return m_SaveProgression; }

  static int GetBuildNumberInt() { return 4; }
  static std::string GetBuildNumber() { return std::to_string(GetBuildNumberInt()); }
  static std::string GetVersionNumberString();
  static std::string GetVersionString() { return "v" + GetVersionNumberString() + " (" + GetBuildNumber() + ")"; }

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  void Flip(bool& flag);
  void BeginFirstPlay();
  void OfferHelpButton();
  Routine CountDownToInterstitial(std::string placement);
  Routine CloseAdWarning();

  IPurchaseGuide* m_DrawPath = nullptr;
  RoutineHandle InterstitialEnumarator;
  bool m_InterstitialAdWasEanble = false;
  bool m_IsDisableTutorial = false;
};

}  // namespace bedside
