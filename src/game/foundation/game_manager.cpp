/*
 * Starts a floor's parts in order and keeps the game-wide flags and the unlock counter. Other
 * parts reach it through static events, which it subscribes to when enabled. The first frame
 * starts the patients, upgrades and prices at once and the rest of the progression by timers, then
 * splits into a first play or a return. Changes to the counter and the developer's switches are
 * saved as they happen, through CaptureState, whose keys RestoreState reads back.
 */
#include "game/foundation/game_manager.h"

#include <limits>

#include "game/foundation/game_config.h"
#include "game/foundation/haptic_feedback.h"
#include "game/foundation/server_time.h"
#include "kit/partner/playvorn.h"

namespace bedside {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kHelpButtonFromUnlock = 8;
// Real seconds after the first frame.
constexpr float kCountStarsDelay = 0.5f, kStartProgressionDelay = 0.7f;

}  // namespace

void GameManager::OnCreate() {
  App().target_frame_rate = kFramesPerSecond;
  m_DrawPath = Find<IPurchaseGuide>();
  ServerTime::Get();  // So that the one request that waits does so behind the loading screen.
}

// Each of these events is static, so a sender needs no pointer to the manager.
void GameManager::OnEnable() {
  Listen(m_OnAdDisableEnable, &GameManager::IsAdShowDisable);
  Listen(m_OnProjectTimeIncreaseDisableEnable, &GameManager::ProjectSpeedIncreaseEnableDisable);
  Listen(m_OnVideoRewardDisableEnable, &GameManager::IsVideoRewardDisableEnable);
  Listen(m_SaveSettings, &GameManager::Save);
  Listen(m_IntersticialActivation, &GameManager::ShowInterstitial);
  Listen(m_IncreaseHowMuchObjectCountUnlocked, &GameManager::IncreaseObjectUnlockedCount);
  Listen(m_ShowJoystickHint, &GameManager::EnableTutorial);
  Listen(m_DrawPurcharePath, &GameManager::DrawPurcharePath);
  Listen(m_IntriduceMedicine, &GameManager::IntriduceNewMedicineByType);
  Listen(m_IntriduceEmergencyMedicine, &GameManager::IntruduceNewEmergencyMedicine);
  Listen(m_IntriduceNewPatientAction, &GameManager::IntriduceNewPatient);
}

// Reads m_IsFirstPlay and the counter, so a saved state must be restored before this runs;
// otherwise a returning player is treated as new.
void GameManager::OnFirstFrame() {
  if (m_ActivatePatientSpawn) m_ActivatePatientSpawn();
  m_GameProgressionManager->LoadLocalUpgrades();
  m_GameProgressionManager->OverrideRemotePrices();
  // The delays of 0.5 and 0.7 seconds keep UpdateOnStartProgression ahead of OnStart, the order
  // that IFloorProgression sets. A change to either must preserve that.
  After(kCountStarsDelay, [this] { m_GameProgressionManager->UpdateOnStartProgression(); });
  // Must be tested before BeginFirstPlay clears m_IsFirstPlay, or the progression would also start
  // by timer on a floor whose intro starts it.
  if (!m_IsFirstPlay || !hasIntro) After(kStartProgressionDelay, [this] { ActivateGameProgression(); });
  if (IsStartedPackAvalableByLevel()) m_OnEnableStartedPackButton();
  if (m_IsFirstPlay) return BeginFirstPlay();

  m_OfflineManager->ActivateOfflineManager();
  OfferHelpButton();
}

void GameManager::BeginFirstPlay() {
  m_ActivateTutorial();
  m_IsFirstPlay = false;
  m_FirstTimeStarterPackShown = false;
  // Goes to the HUD directly, because DisableTutorial works only once and would then be spent
  // before m_ShowJoystickHint brings up the hint.
  m_UiManager->DisableTutorialMeniu();
  if (Config().HapticDisabledByDefault == 1) {
    m_IsHapticOn = false;
    m_OptionPanel->RestoreHapticBool();
    // HapticFeedback works from its own copy of the setting, which would otherwise stay as it was.
    HapticFeedback::RefreshHapticSettings();
  }
  Save();
}

// Analytics close the old level before the counter rises and open the new one after it. From 7,
// level 7 completes, level 8 starts, and the help button is offered for the first time. Listeners
// to m_DebugIncreaseObjectCount still see the old count.
void GameManager::IncreaseObjectUnlockedCount() {
  Playvorn::LevelComplete(m_HowMuchObjectUnlocked);
  m_DebugIncreaseObjectCount();
  // Stops at the largest int, since signed overflow is undefined.
  if (m_HowMuchObjectUnlocked < std::numeric_limits<int>::max()) ++m_HowMuchObjectUnlocked;
  Playvorn::LevelStart(m_HowMuchObjectUnlocked);
  Save();
  // Equality asks for the rating once, on reaching the level, and not again at each later unlock.
  if (m_HowMuchObjectUnlocked == Config().RatePopUpAtLevel) Playvorn::ShowRatePopup();
  OfferHelpButton();
}

void GameManager::OfferHelpButton() {
  // Raised again at each unlock from the threshold on, so listeners must bear repeats.
  if (m_HowMuchObjectUnlocked >= kHelpButtonFromUnlock) m_ShowHelpButton();
}

void GameManager::ActivateGameProgression() { m_GameProgressionManager->OnStart(); }

const ProgressionObject& GameManager::ReturnLastProgression() const {
  return m_GameProgressionManager->m_ReturnLastProgression();
}

const ProgressionObject& GameManager::ReturnHelperButtonLastProgression() const {
  return m_GameProgressionManager->m_ReturnLastHelperButtonObject();
}

bool GameManager::IsInterstitialAvalableByLevel() const {
  // The counter starts at 1, so the default level of 12 is reached with the eleventh unlock.
  return m_HowMuchObjectUnlocked >= Config().InterstitialFromLevel;
}

bool GameManager::IsStartedPackAvalableByLevel() const {
  return m_HowMuchObjectUnlocked >= Config().StartedPackFromLevel;
}

void GameManager::EnableInterstitial() {
  m_InterstitialAdWasEanble = true;
  Save();
}

void GameManager::Flip(bool& flag) {
  flag = !flag;
  Save();
}

void GameManager::EnableTutorial() { m_UiManager->EnableTutorialMeniu(); }

void GameManager::DisableTutorial() {
  if (!std::exchange(m_IsDisableTutorial, true)) m_UiManager->DisableTutorialMeniu();
}

std::string GameManager::GetVersionNumberString() { return Playvorn::appVersion(); }

// Keys must match those in RestoreState and do not always follow the field names: "ShowAds" is
// true when ads are switched off.
SaveState GameManager::CaptureState() const {
  return {
      {"ShowAds", m_IsAdShowDisable},
      {"ProjectTimeIncrease", m_IsProjectTimeIncrease},
      {"interstitialAdEnable", m_InterstitialAdWasEanble},
      {"HowMuchObjectUnlocked", m_HowMuchObjectUnlocked},
      {"IsFirstPlay", m_IsFirstPlay},
      {"FirstTimeStarterPackShown", m_FirstTimeStarterPackShown},
      {"IsSoundOn", *m_IsSoundOn},
      {"IsMusicOn", *m_IsMusicOn},
      {"IsHapticOn", *m_IsHapticOn},
      {"IsVideoRewardDisable", m_IsRewardVideoDisable},
  };
}

void GameManager::RestoreState(const SaveState& state) {
  state.Read("ShowAds", m_IsAdShowDisable);
  state.Read("ProjectTimeIncrease", m_IsProjectTimeIncrease);
  state.Read("interstitialAdEnable", m_InterstitialAdWasEanble);
  state.Read("HowMuchObjectUnlocked", m_HowMuchObjectUnlocked);
  state.Read("IsFirstPlay", m_IsFirstPlay);
  state.Read("FirstTimeStarterPackShown", m_FirstTimeStarterPackShown);
  state.Read("IsSoundOn", *m_IsSoundOn);
  state.Read("IsMusicOn", *m_IsMusicOn);
  state.Read("IsHapticOn", *m_IsHapticOn);
  state.Read("IsVideoRewardDisable", m_IsRewardVideoDisable);

  // Has to follow the reads above, since the toggles and the haptic copy take up the settings just
  // restored. m_OptionPanel must be set by then.
  HapticFeedback::RefreshHapticSettings();
  m_OptionPanel->RestoreSoundBool();
  m_OptionPanel->RestoreMusicBool();
  m_OptionPanel->RestoreHapticBool();
}

}  // namespace bedside
