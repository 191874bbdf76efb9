/*
 * Celebrates a finished level and pays its cash. The event notes the level as owed and saves it,
 * then the panel waits for the gamble popup to go. ShowPopup fills the tiles, stops the player and
 * plays the entrance, which ends by showing the buttons. Both the plain collect and the ad end in
 * Settle, which closes the popup, grants the cash, clears the debt and passes on the key if one
 * was promised. A debt found after a restart opens the popup again.
 */
#include "game/progression/level_up_panel.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/sounds.h"
#include "game/economy/elevator.h"
#include "game/economy/grant.h"
#include "game/economy/reward_manager.h"
#include "game/foundation/ad_placements.h"
#include "game/foundation/helper.h"
#include "game/hud/label_widgets.h"
#include "game/hud/modal_panel.h"
#include "game/player/player_controller.h"
#include "game/progression/progression_manager.h"

namespace bedside {
namespace {

constexpr float kBeamLapSeconds = 2, kBeamHoldSeconds = 1, kBeamScaleSeconds = 0.5f;
constexpr float kPopupSeconds = 0.5f, kPopupSpringPeriod = 0.65f;
constexpr float kMedalSeconds = 0.5f, kOvershoot = 1.5f;
constexpr float kConfettiDelay = 0.2f, kFanfareDelay = 0.5f, kTilesDelay = 0.5f, kTileInterval = 0.1f;
constexpr float kLoweredHornAngle = 140, kHornSeconds = 0.7f, kLightSeconds = 0.2f;
constexpr float kCollectDelay = 1, kCollectFadeSeconds = 1;
constexpr float kKeyDelay = 1;

void Shrink(Object& object) {
  // A tween still running would overwrite the zero scale on its next step.
  tween::Kill(object);
  object.SetLocalScale(0);
}

}  // namespace

void LevelUpPanel::OnEnable() {
  Listen(GameProgressionManager::m_ActivateLevelUpPanel, [this](int level, bool giveKey) {
    m_GiveKey = giveKey;
    owedLevel_ = level;
    // Saved before the popup opens, so the cash is still owed if the game ends during the wait or
    // the celebration.
    SaveOne(*this);
    StartRoutine(OpenWhenFree(level));
  });
}

void LevelUpPanel::OnFirstFrame() {
  if (owedLevel_) StartRoutine(OpenOwed());
}

/// Without the key, which the floor gives back by itself.
Routine LevelUpPanel::OpenOwed() {
  co_await ScreenFreeAfterStart();
  // The debt is looked up again because it may have been settled during the wait.
  if (owedLevel_) ShowPopup(*owedLevel_);
}

Routine LevelUpPanel::OpenWhenFree(int level) {
  while (m_GamblePopUp->IsActive()) co_await NextFrame();
  ShowPopup(level);
}

void LevelUpPanel::ShowPopup(int level) {
  // Leaves a popup that is already up as it is, with its amount and its entrance.
  if (m_IsPopupShown) return;
  const LevelUpDatabase::LevelUpData& data = m_LevelUpDatabase.m_LevelUpData.at(level);
  m_IsPopupShown = true;
  Fill(level, data);
  PlayerController::Instance()->DisableMovement();
  if (data.m_LastLevel) ElevatorController::m_ActivateNotification();
  m_Background->SetActive(true);
  m_LevelUpPopUp->SetActive(true);
  PlayEntrance();
}

void LevelUpPanel::Fill(int level, const LevelUpDatabase::LevelUpData& data) {
  for (size_t i = 0; i < previewTiles.size(); ++i) {
    // A preview without a picture hides its tile, and PopTiles then passes over it.
    previewTiles[i].object->SetActive(static_cast<bool>(data.previews[i].m_RewardSprite));
    previewTiles[i].picture->sprite = data.previews[i].m_RewardSprite;
    previewTiles[i].caption->text = data.previews[i].m_TextRewardSprite;
  }
  keyTile.object->SetActive(m_GiveKey);
  m_LevelText->text = std::to_string(level + 2);  // The level that begins, counted from 1.
  // The amount is fixed here, so the sum on the tile is the one that GiveReward multiplies later.
  m_MoneyCount = RewardManager::Instance()->ReturnMoneyReward();
  moneyTile.caption->text = "+" + std::to_string(m_MoneyCount);
  if (comingSoon) data.m_LastLevel ? comingSoon->ActivateLabel() : comingSoon->object().SetActive(false);
}

void LevelUpPanel::PlayEntrance() {
  m_Reward2XButton->SetActive(false);
  m_CollectButton->SetActive(false);
  m_LightCanvasGroup->alpha = 0;
  m_HornL->SetLocalRotation(Euler(0, 0, -kLoweredHornAngle));
  m_HornR->SetLocalRotation(Euler(0, 0, kLoweredHornAngle));
  // Everything that pops in later must start at zero, including parts left at full size by an
  // earlier celebration.
  for (Object* part : {m_LevelUpPopUp, m_LevelUpMedalImage, m_Beam}) Shrink(*part);
  for (const Tile* tile : Tiles()) Shrink(*tile->object);

  m_Beam->SetLocalRotation(kNoRotation);
  tween::LocalRotate(*m_Beam, Vec3(0, 0, 360), kBeamLapSeconds, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever);
  tween::Scale(*m_Beam, 1, kBeamScaleSeconds).SetEase(Ease::OutBack);
  The::Sounds->starLevelUp.Play();
  After(kConfettiDelay, [this] { m_MedalUiParticals->Play(); });
  After(kFanfareDelay, [this] {
    tween::Fade(*m_LightCanvasGroup, 1, kLightSeconds).SetEase(Ease::InOutSine);
    for (Object* horn : {m_HornL, m_HornR}) tween::LocalRotate(*horn, kNoRotation, kHornSeconds).SetEase(Ease::OutBack);
  });

  // The popup and the medal take 0.5 seconds each, the beam holds for 1 and shrinks for 0.5, so
  // the buttons come after 2.5 seconds. The tiles start at 1.5, beside the sequence and not as a
  // part of it.
  tween::Sequence()
      .SetTarget(*m_LevelUpPopUp)
      .Append(tween::Scale(*m_LevelUpPopUp, 1, kPopupSeconds).SetEase(Ease::OutElastic, 1, kPopupSpringPeriod))
      .Append(tween::Scale(*m_LevelUpMedalImage, 1, kMedalSeconds).SetEase(Ease::OutBack, kOvershoot))
      .AppendCallback([this] { After(kTilesDelay, [this] { PopTiles(); }); })
      .AppendInterval(kBeamHoldSeconds)
      .Append(tween::Scale(*m_Beam, 0, kBeamScaleSeconds).SetEase(Ease::InBack))
      .OnComplete([this] { ShowButtons(); });
}

void LevelUpPanel::PopTiles() {
  float delay = 0;
  for (const Tile* tile : Tiles()) {
    if (!tile->object->IsActive()) continue;
    After(delay, [tile] { tile->sparkle->Play(); });
    tween::Scale(*tile->object, 1, tween::kPopSeconds).SetDelay(delay).SetEase(Ease::OutBack, kOvershoot);
    // Only visible tiles use up a delay: with one preview hidden, the other three start at 0, 0.1
    // and 0.2 seconds without a gap.
    delay += kTileInterval;
  }
}

void LevelUpPanel::ShowButtons() {
  tween::PopIn(*m_Reward2XButton);
  m_CollectButton->SetActive(true);
  m_CollectButton->alpha = 0;
  tween::Kill(*m_CollectButton);
  tween::Fade(*m_CollectButton, 1, kCollectFadeSeconds).SetDelay(kCollectDelay).SetEase(Ease::OutBack);
}

void LevelUpPanel::HidePopup() {
  // Clearing the flag while reading it makes a second call do nothing, so movement is enabled once
  // for each popup shown.
  if (!std::exchange(m_IsPopupShown, false)) return;
  ad_.Withdraw();
  // The beam's turning loops forever and has to be stopped by hand.
  tween::Kill(*m_Beam);
  m_LevelUpPopUp->SetActive(false);
  m_Background->SetActive(false);
  PlayerController::Instance()->EnableMovement();
}

void LevelUpPanel::GiveRewardWatchAD() {
  if (m_IsPopupShown) ad_.Show(*this, AdPlacements::AD_REWARDED_CASH_LEVELUP, [this] { Settle(2); });
}

void LevelUpPanel::Settle(int multiplier) {
  // HidePopup clears this flag, so a second press, or an ad that ends after a collect, pays
  // nothing more.
  if (!m_IsPopupShown) return;
  HidePopup();
  GiveReward(multiplier);
  owedLevel_.reset();
  SaveOne(*this);
  if (m_GiveKey) After(kKeyDelay, [] { m_ActivateKey(); });
}

void LevelUpPanel::GiveReward(int multiplier) {
  // Multiplying as double keeps a large amount from overflowing int before it is brought back into
  // the range of money.
  GrantCash(SaturatedMoney(static_cast<double>(m_MoneyCount) * multiplier));
}

SaveState LevelUpPanel::CaptureState() const {
  SaveState state;
  if (owedLevel_) state.Set("owed_level", *owedLevel_);
  return state;
}

void LevelUpPanel::RestoreState(const SaveState& state) {
  int level = -1;
  state.Read("owed_level", level);
  // A missing entry leaves -1 and so no debt. A level outside the table is dropped too, since
  // ShowPopup looks it up with at(), which throws: with four levels, 0 to 3 pass.
  if (level >= 0 && level < std::ssize(m_LevelUpDatabase.m_LevelUpData)) owedLevel_ = level;
}

}  // namespace bedside
