/// The progression manager's operations for the developer's tools. They pass by payment and ceremony.
#include "game/economy/offline_earnings.h"
#include "game/economy/reward_manager.h"
#include "game/foundation/game_manager.h"
#include "game/progression/area_lock.h"
#include "game/progression/local_upgrades.h"
#include "game/progression/progression_manager.h"

namespace bedside {
namespace {

// On a ProgressionStep the second call repeats the first without effect, since ShowDone runs at
// most once, and adds the save that UnlockObject leaves out.
void ForceDone(IUnlock& entry) {
  entry.UnlockObject();
  entry.DebugUnlockObject();
}

void OpenAreas(const ProgressionLevels& level) {
  for (const AreaUnlockList& area : level.m_AreaUnlockList) {
    area.m_AreaLock->UnlockLock();
    ForceDone(*area.m_AreaUnlock->Unlock());
  }
}

}  // namespace

void GameProgressionManager::UnlockProgressById(int id) {
  starsCounted_ = false;  // Rooms report in as they open, and must not run the table meanwhile.
  const ProgressLabel* lastPassed = nullptr;
  m_Level = m_LevelIndex = StarCountText = 0;
  for (int index = 0; index < LevelCount(); ++index) {
    const ProgressionLevels& level = m_ProgressionLevels[index];
    // The walk relies on ids that rise from level to level, and on no level being empty. With
    // levels that start at 1001, 1006 and 1011 and an id of 1008, the first two are entered and
    // the third ends the loop.
    if (level.m_ProgressionLabel.front().progressId > id) break;
    SetLevelIndex(index);
    if (index > 0) OfflineManager::m_UpdateLevel(index);
    // Every level restarts from the table's sum for the levels before it, so the entries below add
    // only their own stars.
    StarCountText = ReturnStartNeedCollectSum(index);

    for (const ProgressLabel& label : level.m_ProgressionLabel) {
      UnlockableItem& item = *label.m_UnlockPurchareArea;
      if (label.progressId == id) {
        // The target is offered and not done: the break below leaves the loop before ForceDone can
        // reach it.
        label.Unlock().ActivatePurchare(label.m_Cost, false);
        const ProgressionObject target{&label.Unlock(), &item.object()};
        if (IsDrawPathObject(label.m_ProgressionTag)) m_LastDrawPathObject = target;
        if (IsHelperButtonPathObject(label.m_ProgressionTag)) m_LastHelpeButtonObject = target;
      }
      if (label.progressId >= id) break;
      if (item.OrGiveStarts()) StarCountText += kStarsPerPurchase;
      ForceDone(label.Unlock());
      if (item.DebugIncreaseObjectCount()) GameManager::m_IncreaseHowMuchObjectCountUnlocked();
      lastPassed = &label;
      // Areas open only once the level's last entry has been passed. If that entry is itself the
      // target, the break above comes first and they stay closed.
      if (&label == &level.m_ProgressionLabel.back()) OpenAreas(level);
    }
  }
  starsCounted_ = true;
  GameManager::m_DrawPurcharePath();
  if (lastPassed) RewardManager::m_UpdateBagCost(lastPassed->m_Cost);
  // The loop counts entries of the table only, so what was collected at the current level's
  // station is added before the total becomes StarCount.
  if (const LocalUpgradesManager* station = StationOf(m_LevelIndex)) StarCountText += station->ReturnCollectedStars();
  StarCount = StarCountText;
  PushStarBar(m_LevelIndex + 1, StarNeededCollect, false);
  Save();
}

void GameProgressionManager::DebuglevelUnlock() {
  constexpr int kLastOfferedPosition = 4;
  if (IsFloorFinished()) return;
  // Taken before the index moves, because CurrentLevel follows the index and would then give the
  // next level.
  const ProgressionLevels& finished = CurrentLevel();
  SetLevelIndex(m_LevelIndex + 1);
  StarCount = StarCountText = ReturnStartNeedCollectSum(m_LevelIndex);
  Save();

  starsCounted_ = false;
  for (const ProgressLabel& label : finished.m_ProgressionLabel) {
    // Both questions are asked before ForceDone, after which every step reports itself as done. An
    // entry that was done earlier thus does not raise the counter a second time.
    const bool counts = label.m_UnlockPurchareArea->DebugIncreaseObjectCount();
    if (counts && !label.Unlock().IsUnlcokedArea()) GameManager::m_IncreaseHowMuchObjectCountUnlocked();
    ForceDone(label.Unlock());
  }
  OpenAreas(finished);
  starsCounted_ = true;
  if (IsFloorFinished()) return;

  ShowLocks(false);
  int price = 0;
  const std::vector<ProgressLabel>& labels = CurrentLevel().m_ProgressionLabel;
  for (int position = 0; position < std::ssize(labels); ++position) {
    const ProgressLabel& label = labels[position];
    IUnlock& entry = label.Unlock();
    // The record is loaded first, so that an entry done earlier is recognised by the test below
    // and is not offered again.
    entry.ActivateRestoreData();
    if (entry.IsUnlcokedArea() || entry.IsPurchareObjectActive() || !OrUnlock(label)) continue;
    entry.ActivatePurchare(label.m_Cost, true);
    if (label.m_Cost > 0) price = label.m_Cost;
    if (position == kLastOfferedPosition) return;
  }
  if (price > 0) RewardManager::m_UpdateBagCost(price);
}

// Stops at the first entry that is not done and returns the id before it; done entries beyond such
// a gap are not looked at. With 1001 to 1003 done and 1004 not, the result is 1003.
int GameProgressionManager::GetCurrentProgressLabelId() {
  int id = kIdsPerFloor + 1;
  for (const ProgressionLevels& level : m_ProgressionLevels) {
    for (const ProgressLabel& label : level.m_ProgressionLabel) {
      label.Unlock().ActivateRestoreData();
      if (!label.Unlock().IsUnlcokedArea()) return id;
      id = label.progressId;
    }
  }
  return id;
}

// The pointer leads into m_ProgressionLevels, so it holds only while those vectors stay unchanged.
// An id that no level has gives null.
const ProgressLabel* GameProgressionManager::GetProgressLabelById(int id) const {
  for (const ProgressionLevels& level : m_ProgressionLevels) {
    const auto found = std::ranges::find(level.m_ProgressionLabel, id, &ProgressLabel::progressId);
    if (found != level.m_ProgressionLabel.end()) return &*found;
  }
  return nullptr;
}

}  // namespace bedside
