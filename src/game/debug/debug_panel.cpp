/*
 * Drives the developer's buttons and read-outs. The ad, video and speed buttons raise an event on
 * GameManager and then redraw from its flags, so the panel keeps no copy of those states. The
 * banner switch and the palette index are the panel's own. On the first frame the four switches
 * are drawn to match the state they find.
 */
#include "game/debug/debug_panel.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/model/model.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/offline_earnings.h"
#include "game/foundation/billboards.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"

namespace bedside {
namespace {

constexpr Color kOn = Color::Hex(0x00FF00), kOff = Color::Hex(0xFF0000);
constexpr float kReleaseDaySpeed = 3;

}  // namespace

void DebugOnOFf::OnCreate() {
  if (Config().ActivateDebug == 0) object().SetActive(false);
}

void DebugPanel::Switch::Show(bool on, const char* onText, const char* offText) const {
  face->color = on ? kOn : kOff;
  caption->text = on ? onText : offText;
}

void DebugPanel::OnFirstFrame() {
  ChangeStateNoAds();
  ChangeStateDisableVideoReward();
  ChangeProjectTimeIncrease();
  ShowBannerAd();
}

// The event has to come first: the caption is read back from GameManager, and shows what the
// listeners left there.
void DebugPanel::OnAdDisableEnable() {
  GameManager::m_OnAdDisableEnable();
  ChangeStateNoAds();
}

void DebugPanel::OnVideoRewardDisableEnable() {
  GameManager::m_OnVideoRewardDisableEnable();
  ChangeStateDisableVideoReward();
}

void DebugPanel::OnIncreaseProjectSpeedDisableEnable() {
  GameManager::m_OnProjectTimeIncreaseDisableEnable();
  ChangeProjectTimeIncrease();
}

void DebugPanel::ChangeBannerAd() {
  m_BannerAd = !m_BannerAd;
  m_BannerAd ? AdBannerManager::Instance()->EnableAdBanners() : AdBannerManager::Instance()->DisableAdBanners();
  ShowBannerAd();
}

void DebugPanel::ButtonChangePalleteGame() {
  // Wraps round: with three colourings the index goes 0, 1, 2, 0. The first press therefore shows
  // entry 1. The list must not be empty, as a remainder by zero is undefined.
  m_PalleteIndex = (m_PalleteIndex + 1) % m_Textures.size();
  for (Model* model : m_GroundMaterial) model->tint = m_Textures[m_PalleteIndex].m_GroundTexture;
  for (Model* model : m_ColorPalateMaterial) model->tint = m_Textures[m_PalleteIndex].m_ColorPalleteMaterial;
}

void DebugPanel::ChangeStateNoAds() {
  // The flag says that ads are disabled, so it is inverted for a switch that is green while they
  // are on.
  m_ButtonNoAds.Show(!GameManager::Instance()->m_IsAdShowDisable, "ADS ON", "ADS OFF");
}

void DebugPanel::ChangeStateDisableVideoReward() {
  const bool videos = !GameManager::Instance()->m_IsRewardVideoDisable;
  m_ButtonRewardVIdeoDisable.Show(videos, "VIDEO REWARD On", "VIDEO REWARD OFF");
}

void DebugPanel::ChangeProjectTimeIncrease() {
  const bool fast = GameManager::Instance()->m_IsProjectTimeIncrease;
  m_ButtonIncreaseProjectSpeed.Show(fast, "RELEASE DAY MODE ON", "RELEASE DAY MODE OFF");
  // Runs on the first frame too, so a flag that is already set takes effect without a press.
  Time::SetScale(fast ? kReleaseDaySpeed : 1);
}

void DebugPanel::ShowBannerAd() { m_ButtonBannerDisable.Show(m_BannerAd, "AD BANNERS ON", "AD BANNERS OFF"); }

void QuitTImeDebug::OnFirstFrame() { m_Text->text = fmt::format("{}QuitTime", *OfflineManager::m_LastQuitTime); }

void Unlockobecjtcount::OnEnable() {
  // The counter starts at 1, and the event comes just before it rises.
  GameManager* game = GameManager::Instance();
  // With the counter at 4, three objects are unlocked. When the event for the next one arrives the
  // counter still reads 4, which is by then the right number, so the listener subtracts nothing.
  Show(game->m_HowMuchObjectUnlocked - 1);
  Listen(game->m_DebugIncreaseObjectCount, [this, game] { Show(game->m_HowMuchObjectUnlocked); });
}

void Unlockobecjtcount::Show(int unlocked) { m_UnlockObjectText->text = fmt::format("Unlocked Object ={}", unlocked); }

}  // namespace bedside
