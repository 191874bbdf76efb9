#include "game/foundation/game_manager.h"

#include <limits>

#include "game/currency/wallet.h"
#include "game/economy/offline_earnings.h"
#include "game/foundation/game_config.h"
#include "game/foundation/haptic_feedback.h"
#include "game/foundation/server_time.h"
#include "game/guidance/draw_path.h"
#include "game/guidance/intro.h"
#include "game/hud/option_panel.h"
#include "game/hud/ui_manager.h"
#include "game/player/collect_money.h"
#include "game/player/player_controller.h"
#include "game/progression/local_upgrades.h"
#include "game/progression/medicine_entries.h"
#include "game/progression/progression_manager.h"
#include "game/progression/unlock_trigger.h"
#include "game/rooms/office.h"
#include "game/tasks/task.h"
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
  m_DrawPath = Find<DrawPath>();
  ServerTime::Get();  // So that the one request that waits does so behind the loading screen.
}

void GameManager::OnEnable() {
  Listen(m_OnAdDisableEnable, &GameManager::IsAdShowDisable);
  Listen(m_OnProjectTimeIncreaseDisableEnable, &GameManager::ProjectSpeedIncreaseEnableDisable);
  Listen(m_OnVideoRewardDisableEnable, &GameManager::IsVideoRewardDisableEnable);
  Listen(OptionPanel::OnSave, &GameManager::Save);
  Listen(UnclokArea::m_IntersticialActivation, &GameManager::ShowInterstitial);
  Listen(CollectMoney::m_IntersticialActivation, &GameManager::ShowInterstitial);
  Listen(PlayerController::m_IntersticialActivation, &GameManager::ShowInterstitial);
  Listen(UnclokArea::m_IncreaseHowMuchObjectCountUnlocked, &GameManager::IncreaseObjectUnlockedCount);
  Listen(GameProgressionManager::m_IncreaseObjectCountDebug, &GameManager::IncreaseObjectUnlockedCount);
  Listen(Taxi::m_EnableCharacterTutorial, [this](const Object&) { EnableTutorial(); });
  Listen(SaveProgression::m_DrawPurcharePath, &GameManager::DrawPurcharePath);
  Listen(UnclokArea::m_DrawPurcharePath, &GameManager::DrawPurcharePath);
  Listen(GameProgressionManager::m_DrawPurcharePath, &GameManager::DrawPurcharePath);
  Listen(LocalUpgradesManager::m_DrawPurcharePath, &GameManager::DrawPurcharePath);
  Listen(m_IntriduceMedicine, &GameManager::IntriduceNewMedicineByType);
  Listen(m_IntriduceEmergencyMedicine, &GameManager::IntruduceNewEmergencyMedicine);
  Listen(m_IntriduceNewPatientAction, &GameManager::IntriduceNewPatient);
  Listen(Task::m_DrawPurcharePath, &GameManager::DrawPurcharePath);
}

void GameManager::ActivatePatientSpawn() {
  if (auto* office = Find<DoctorDiagnozeManager>()) office->ActivateSpawn();
}

void GameManager::OnFirstFrame() {
  ActivatePatientSpawn();
  m_GameProgressionManager->LoadLocalUpgrades();
  m_GameProgressionManager->OverrideRemotePrices();
  After(kCountStarsDelay, [this] { m_GameProgressionManager->UpdateOnStartProgression(); });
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
  m_UiManager->DisableTutorialMeniu();
  if (Config().HapticDisabledByDefault == 1) {
    m_IsHapticOn = false;
    m_OptionPanel->RestoreHapticBool();
    HapticFeedback::RefreshHapticSettings();
  }
  Save();
}

void GameManager::IncreaseObjectUnlockedCount() {
  Playvorn::LevelComplete(m_HowMuchObjectUnlocked);
  m_DebugIncreaseObjectCount();
  if (m_HowMuchObjectUnlocked < std::numeric_limits<int>::max()) ++m_HowMuchObjectUnlocked;
  Playvorn::LevelStart(m_HowMuchObjectUnlocked);
  Save();
  if (m_HowMuchObjectUnlocked == Config().RatePopUpAtLevel) Playvorn::ShowRatePopup();
  OfferHelpButton();
}

void GameManager::OfferHelpButton() {
  if (m_HowMuchObjectUnlocked >= kHelpButtonFromUnlock) m_ShowHelpButton();
}

void GameManager::ActivateGameProgression() { m_GameProgressionManager->OnStart(); }

const ProgressionObject& GameManager::ReturnLastProgression() const {
  return m_GameProgressionManager->m_ReturnLastProgression();
}

const ProgressionObject& GameManager::ReturnHelperButtonLastProgression() const {
  return m_GameProgressionManager->m_ReturnLastHelperButtonObject();
}

void GameManager::DrawPurcharePath() {
  const ProgressionObject& target = ReturnLastProgression();
  if (!m_DrawPath || m_DrawPath->IsTutorial()) return;
  if (const LocalUpgradesManager* station = m_GameProgressionManager->ReturnLocalUpgradeManager()) {
    const bool allThatIsLeft = !target.IsOpen() && m_GameProgressionManager->IsLastLevelListProgressionObjectUnlocked();
    if (m_UpgradeTask || allThatIsLeft) return DrawPathToStation(*station);
  }
  if (!target.m_IUnlock) return;
  if (m_UnlockLastObject && m_UnlockLastObject->IsUnlcokedArea()) m_DrawPath->DisableDrawPath();
  if (!target.IsOpen() || m_SaveProgression->ReturnMoney() < target.m_IUnlock->ReturnMoney()) {
    return m_DrawPath->DisableDrawPath();
  }
  m_UnlockLastObject = target.m_IUnlock;
  if (target.m_IUnlock->IsPurchareObjectActive()) return m_DrawPath->SetDestination(*target.m_UnlockTransform);
  // Asks again, since the money or the target may be different by the time it appears.
  After(target.m_IUnlock->ReturnActivationDelayTime(), [this, awaited = target.m_IUnlock] {
    if (awaited->IsPurchareObjectActive()) DrawPurcharePath();
  });
}

void GameManager::DrawPathToStation(const LocalUpgradesManager& station) {
  if (station.IsMaxUpgraded() || m_SaveProgression->ReturnMoney() < station.ReturnLessCostUpgradePrice()) {
    return m_DrawPath->DisableDrawPath();
  }
  m_DrawPath->SetDestination(station.object());
}

bool GameManager::IsInterstitialAvalableByLevel() const {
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

  HapticFeedback::RefreshHapticSettings();
  m_OptionPanel->RestoreSoundBool();
  m_OptionPanel->RestoreMusicBool();
  m_OptionPanel->RestoreHapticBool();
}

}  // namespace bedside
