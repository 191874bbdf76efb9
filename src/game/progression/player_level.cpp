/*
 * Turns unlocks into experience, levels and card draws. An unlock is credited to m_CurrentExp at
 * once, while the bar and the level move only as single icons land and IncreasePlayerExp runs. At
 * the start OnFirstFrame works out level and remainder from the unlock counter, then opens a draw
 * if the last one settled was for a lower level.
 */
#include "game/progression/player_level.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/card_draw.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/hud/modal_panel.h"
#include "game/progression/chores.h"
#include "game/progression/purchase_zone.h"

namespace bedside {
namespace {

bool LevelsAreShown() { return Config().ActivateUpgradePanel != 0; }

}  // namespace

void PlayerLevelProgressionBar::OnCreate() {
  if (!LevelsAreShown()) object().SetActive(false);
}

void PlayerLevelProgressionBar::SetProgressionBar(int progress, int threshold) {
  // Without the casts the division would be between integers, and 3 of 10 would give 0 instead of
  // 0.3. The threshold must not be 0.
  m_Slider->fill = static_cast<float>(progress) / static_cast<float>(threshold);
}

void PlayerLevelProgressionBar::SetLevel(int level) { m_LevelText->text = "LVL " + std::to_string(level); }

void PlayerXpUiSpawner::OnEnable() {
  for (auto* unlocked : {&PurchareArea::m_GiveXp, &Box::m_GiveXp, &TrashInRooms::m_GiveXp}) {
    Listen(*unlocked, &PlayerXpUiSpawner::GiveXp);
  }
}

void PlayerXpUiSpawner::GiveXp(const Object& origin) {
  if (LevelsAreShown()) Burst(origin);
}

void PlayerLevelManager::OnEnable() {
  for (Event<>* unlocked : {&PurchareArea::m_IncreaseXPPlayerCount, &Box::m_IncreaseXPPlayerCount,
                            &TrashInRooms::m_IncreaseXPPlayerCount}) {
    Listen(*unlocked, &PlayerLevelManager::InstantIncreaseExp);
  }
  Listen(PlayerXpUiSpawner::IncreaseUIXpPlayer, &PlayerLevelManager::IncreasePlayerExp);
  Listen(Find<GambleController>()->drawSettled, [this] {
    // One settled draw covers every level reached so far: at level 5 with 3 recorded, the record
    // becomes 5.
    drawnLevel_ = m_Level;
    Save();
  });
}

void PlayerLevelManager::OnFirstFrame() {
  m_Level = ReturnLevel(ReturnExp());
  m_ProgressBarExp = m_CurrentExp;
  ShowProgress();
  // An empty optional compares as less than any number, so without this a player with no record
  // would be owed a draw at once.
  if (!drawnLevel_ || !LevelsAreShown()) drawnLevel_ = m_Level;
  StartRoutine(OpenOwedDraw());
}

Routine PlayerLevelManager::OpenOwedDraw() {
  co_await ScreenFreeAfterStart();
  // Compared after the wait, so a draw settled in the meantime is not opened again.
  if (drawnLevel_ < m_Level) GambleController::Instance()->ActivateGamblePopUp();
}

void PlayerLevelManager::InstantIncreaseExp() {
  m_CurrentExp += kExpPerUnlock;
  Save();
}

void PlayerLevelManager::IncreasePlayerExp() {
  if (IsPastTheTable()) return;
  if (++m_ProgressBarExp >= Threshold()) {
    MoveToNextEntry();
    m_CurrentExp = m_ProgressBarExp = 0;
    // The level must rise before the draw opens, because settling the draw records m_Level as the
    // level drawn for.
    ++m_Level;
    GambleController::Instance()->ActivateGamblePopUp();
    Save();
  }
  ShowProgress();
}

int PlayerLevelManager::ReturnExp() const {
  int64_t total = 0;
  for (const ExpPerLevel& tier : m_ExpPerLevelList) {
    for (const int exp : tier.m_ExpPerLevelList) total += exp;
  }
  const int64_t unlocks = int64_t{GameManager::Instance()->m_HowMuchObjectUnlocked} - 1;
  // The counter stands one above the unlocks: 4 means 3 unlocks and 15 points, and 0 is raised
  // from -5 to 0. The product is 64 bits wide, so it is cut to the table's total before it is
  // narrowed.
  return static_cast<int>(std::clamp<int64_t>(kExpPerUnlock * unlocks, 0, total));
}

// Starts again from the first entry, so it can be called repeatedly. With thresholds 10, 20 and
// 30, 35 points pay for the first two, leaving level 3 and 5 points in m_CurrentExp.
int PlayerLevelManager::ReturnLevel(int exp) {
  m_ListIndex = m_ListNumberIndex = 0;
  m_CurrentExp = std::max(exp, 0);
  int level = 1;
  for (; !IsPastTheTable() && m_CurrentExp >= Threshold(); ++level) {
    m_CurrentExp -= Threshold();
    MoveToNextEntry();
  }
  return level;
}

void PlayerLevelManager::MoveToNextEntry() {
  if (++m_ListNumberIndex < std::ssize(m_ExpPerLevelList[m_ListIndex].m_ExpPerLevelList)) return;
  m_ListNumberIndex = 0;
  ++m_ListIndex;
}

void PlayerLevelManager::ShowProgress() {
  m_PlayerLevelProgressionBar->SetLevel(m_Level);
  // Past the table there is no threshold to read, so the bar is simply shown full.
  if (IsPastTheTable()) return m_PlayerLevelProgressionBar->SetProgressionBar(1, 1);
  m_PlayerLevelProgressionBar->SetProgressionBar(m_ProgressBarExp, Threshold());
}

SaveState PlayerLevelManager::CaptureState() const {
  SaveState state{{"list_Index_number", m_ListNumberIndex},
          {"list_Index", m_ListIndex},
          {"level", m_Level},
          {"current_exp", m_CurrentExp}};
  if (drawnLevel_) state.Set("drawn_level", *drawnLevel_);
  return state;
}

void PlayerLevelManager::RestoreState(const SaveState& state) {
  if (int level = 0; state.Read("drawn_level", level)) drawnLevel_ = level;
}

}  // namespace bedside
