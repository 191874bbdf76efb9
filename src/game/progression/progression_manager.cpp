/*
 * Takes a floor through its levels: entries are offered, purchases bring stars, and once StarCount
 * equals StarNeededCollect the level is finished and the next one begins. Both numbers run over
 * the whole floor, not over one level. At the start UpdateOnStartProgression reconciles the record
 * with what stands on the floor, and UnlockAreasOnStart then replays the finished levels and
 * offers the current one. Stations have to be loaded before that, since their collected stars are
 * read from their loaded entries. During play, completion events lead to UnlockAreas, while
 * StarCountText trails StarCount as the icons land.
 */
#include "game/progression/progression_manager.h"

#include <fmt/format.h>

#include "game/audio/sounds.h"
#include "game/economy/offline_earnings.h"
#include "game/economy/reward_manager.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/progression/area_lock.h"
#include "game/progression/chores.h"
#include "game/progression/key_room.h"
#include "game/progression/local_upgrades.h"
#include "game/progression/purchase_zone.h"
#include "game/progression/star_flight.h"
#include "game/saving/repairs.h"

namespace bedside {
namespace {

ProgressionObject TargetOf(const UnlockableItem& item) { return {item.Unlock(), &item.object()}; }

}  // namespace

void GameProgressionManager::OnFirstFrame() { OfflineManager::m_UpdateLevel(m_LevelIndex); }

void GameProgressionManager::OnEnable() {
  for (Event<bool>* completion : {
           &PurchareArea::m_UnlockSecondPurchareAreas,
           &Box::m_UnlockSecondPurchareAreas,
           &TrashInRooms::m_UnlockSecondPurchareAreas,
           &LocalUpgradesManager::m_UnlockSecondPurchareAreas,
           &UnlockRoom::m_UnlockSecondPurchareAreas,
       }) {
    Listen(*completion, &GameProgressionManager::UnlockAreas);
  }
  for (Event<bool>* completion : lessonCompletions_) Listen(*completion, &GameProgressionManager::UnlockAreas);
  Listen(PurchareArea::m_IncreaseStarCount, &GameProgressionManager::IncreaseStarCount);
  Listen(LocalUpgradesManager::m_IncreaseStarCount, &GameProgressionManager::IncreaseStarCount);
  Listen(m_DebugUnlockLevel, &GameProgressionManager::DebuglevelUnlock);
  Listen(StartUiSpawner::IncreaseStars, &GameProgressionManager::IncreaseStars);
}

void GameProgressionManager::RestoreState(const SaveState& state) {
  int level = m_LevelIndex;
  state.Read("Level", level);
  state.Read("StarCount", StarCount);
  // An index equal to LevelCount() means a finished floor, so it is allowed: on a floor of 6
  // levels a saved 9 becomes 6. StarNeededCollect is not set until UpdateOnStartProgression calls
  // SetLevelIndex.
  m_Level = m_LevelIndex = std::clamp(level, 0, LevelCount());
  StarCountText = StarCount;
}

void GameProgressionManager::LoadLocalUpgrades() {
  for (LocalUpgradesManager* station : m_LocalUpgradeManagers) station->LoadLocalUpgrade();
}

// Takes an index from 0. Null covers both stars that are not counted and a level without a
// station, so callers need a single check.
LocalUpgradesManager* GameProgressionManager::StationOf(int level) const {
  const bool counts =
      LocalUpgradesManager::AreStarsCounted() && level >= 0 && level < std::ssize(m_LocalUpgradeManagers);
  return counts ? m_LocalUpgradeManagers[level] : nullptr;
}

void GameProgressionManager::OverrideRemotePrices() {
  if (!m_OverrideCost) return;
  const auto prices = ReadConfigList<std::map<int, int>>(ProgressionPriceList(m_FloorIndex));
  int position = 0;
  for (ProgressionLevels& level : m_ProgressionLevels) {
    for (ProgressLabel& label : level.m_ProgressionLabel) {
      // The position runs on through all levels, so a label added early shifts the key of every
      // later one. With 10 prices, labels from the 11th on keep their own.
      if (++position > std::ssize(prices)) return;
      // The entry found replaces both fields: its key becomes progressId and its value m_Cost. A
      // missing key changes neither.
      const auto price = prices.find(m_FloorIndex * kIdsPerFloor + position);
      if (price != prices.end()) std::tie(label.progressId, label.m_Cost) = *price;
    }
  }
}

void GameProgressionManager::UpdateOnStartProgression() {
  LoadOne(*this);
  const int saved = m_LevelIndex;
  const int shown = LevelShownByTheFloor();
  // The level can only go up here. It has to be set before the stars are counted, as
  // ReturnCollectStarts goes by m_LevelIndex.
  SetLevelIndex(std::max(saved, shown));
  if (const int earned = ReturnCollectStarts(); earned != StarCount || shown > saved) {
    StarCount = StarCountText = earned;
    Save();
  }
  if (shown > saved) {
    NoteRepair(fmt::format(
        "Floor {}'s level was lost from your saved game, and has been rebuilt from what you built "
        "there: {}.",
        m_FloorIndex, IsFloorFinished() ? "the floor is finished" : fmt::format("level {}", m_LevelIndex + 1)));
    OfflineManager::m_UpdateLevel(m_LevelIndex);
  }
  // Set only now because the steps above restore entries, and a completion raised by that must not
  // finish a level against an unset need.
  starsCounted_ = true;
  PushStarBar(m_LevelIndex + 1, StarNeededCollect, false);
}

int GameProgressionManager::LevelShownByTheFloor() {
  // Restores an entry before asking it, as its saved state is what counts here.
  const auto done = [](const UnlockableItem& item) {
    item.Unlock()->ActivateRestoreData();
    return item.Unlock()->IsUnlcokedArea();
  };
  // Only what lies beyond the saved level is looked at, so that a sound record restores the floor as it always has.
  int shown = m_LevelIndex;
  // Searches from the last level downwards and stops at the first sign, which is therefore the
  // furthest one.
  for (int level = LevelCount() - 1; level >= m_LevelIndex && shown == m_LevelIndex; --level) {
    const ProgressionLevels& entries = m_ProgressionLevels[level];
    if (std::ranges::any_of(entries.m_AreaUnlockList, [&](const AreaUnlockList& area) {
          return area.m_AreaLock->IsUnlcokedLock() || done(*area.m_AreaUnlock);
        })) {
      // An open lock or area at index 4 means that level was finished, so 5 is answered.
      shown = level + 1;
    } else if (level > m_LevelIndex && std::ranges::any_of(entries.m_ProgressionLabel, [&](const ProgressLabel& label) {
                 return done(*label.m_UnlockPurchareArea);
               })) {
      // A bought entry at index 4 only means that level was reached, so 4 is answered. The saved
      // level itself is left out, since its purchases prove nothing new.
      shown = level;
    }
  }

  // A level whose stars are all in was finished, or its ceremony is still to come at this start. Another record that
  // is further on tells which; the last level opens nothing else that could.
  const int kept = m_LevelKeptElsewhere ? m_LevelKeptElsewhere() : 0;
  if (shown == m_LevelIndex && kept <= m_LevelIndex) return shown;
  // The star test below is left to the last level, or to one that the other record has passed.
  // With 6 levels, index 5 is tested, but index 3 only if that record says 4 or more.
  if (shown >= LevelCount() || (shown < LevelCount() - 1 && kept <= shown)) return shown;
  const LocalUpgradesManager* station = StationOf(shown);
  const std::vector<ProgressLabel>& labels = m_ProgressionLevels[shown].m_ProgressionLabel;
  const auto givesStars = [](const ProgressLabel& label) { return label.m_UnlockPurchareArea->OrGiveStarts(); };
  const bool starsIn = (!station || station->ReturnCollectedStars() == station->ReturnStarXpMaximum()) &&
                       std::ranges::any_of(labels, givesStars) &&
                       std::ranges::all_of(labels, [&](const ProgressLabel& label) {
                         return !givesStars(label) || done(*label.m_UnlockPurchareArea);
                       });
  return starsIn ? shown + 1 : shown;
}

void GameProgressionManager::UnlockAreasOnStart() {
  int price = 0;
  for (int finished = 0; finished < m_LevelIndex; ++finished) {
    for (const ProgressLabel& label : m_ProgressionLevels[finished].m_ProgressionLabel) {
      label.Unlock().UnlockObject();
      // The last cost above 0 wins: 100, 0 and 250 leave 250 for the bag, unless an entry offered
      // below has a cost of its own.
      if (label.m_Cost > 0) price = label.m_Cost;
    }
  }
  if (m_LevelIndex > 0) GiveKeyatStart(m_LevelIndex);
  if (IsFloorFinished()) return GameManager::m_DrawPurcharePath();

  ShowLocks(false);
  if (const int offered = OfferReadyEntries(true)) price = offered;
  GameManager::m_DrawPurcharePath();
  if (price > 0) RewardManager::m_UpdateBagCost(price);
  // The last zone is saved before its completion comes, and the game may have ended in between.
  if (StarCount == StarNeededCollect) UnlockAreas(false);
}

// Needs at least one finished level, which the caller checks. If the first room opened by the last
// finished level is still closed, it is offered again, the player gets the key again and the guide
// points there.
void GameProgressionManager::GiveKeyatStart(int finishedLevels) {
  const int last = finishedLevels - 1;
  const std::vector<AreaUnlockList>& areas = m_ProgressionLevels[last].m_AreaUnlockList;
  if (StarCount < ReturnStartNeedCollectSum(last) || areas.empty()) return;
  const UnlockableItem& room = *areas.front().m_AreaUnlock;
  room.Unlock()->ActivateRestoreData();
  if (room.Unlock()->IsUnlcokedArea()) return;
  room.Unlock()->ActivatePurchare(0, true);
  m_GiveKeyToPlayer();
  GuideTo(room);
}

void GameProgressionManager::UnlockAreas(bool showLocks) {
  // A key room that is restored as open reports in before the star need is known.
  if (!starsCounted_ || IsFloorFinished()) return;
  if (showLocks) ShowLocks(true);
  if (StarCount == StarNeededCollect) FinishLevel();
  // FinishLevel may just have ended the floor. CurrentLevel() would then answer the last level
  // again, and its entries would be gone through once more.
  if (IsFloorFinished()) return;

  const int price = OfferReadyEntries(false);
  GuideToWhatIsLeft();
  GameManager::m_DrawPurcharePath();
  if (price > 0) RewardManager::m_UpdateBagCost(price);
}

void GameProgressionManager::FinishLevel() {
  // The reference stays with the finished level after the index moves on, because it is bound to
  // that level's own list.
  const std::vector<AreaUnlockList>& areas = CurrentLevel().m_AreaUnlockList;
  for (const AreaUnlockList& area : areas) {
    area.m_AreaLock->UnlockLock();
    GuideTo(*area.m_AreaUnlock);
    GameManager::m_DrawPurcharePath();
    area.m_AreaUnlock->Unlock()->ActivatePurchare(0, false);
  }
  // Raised before the index changes, so the panel is given the level just finished.
  m_ActivateLevelUpPanel(m_LevelIndex, !areas.empty());
  SetLevelIndex(m_LevelIndex + 1);
  OfflineManager::m_UpdateLevel(m_LevelIndex);
  if (!IsFloorFinished()) ShowLocks(false);
  Save();
}

void GameProgressionManager::ShowLocks(bool withSound) {
  for (const AreaUnlockList& area : CurrentLevel().m_AreaUnlockList) {
    AreaLock& lock = *area.m_AreaLock;
    // Locks that are open or already showing are passed over, so repeated calls neither restart
    // them nor repeat the sound.
    if (lock.IsUnlcokedLock() || lock.IsLockActivated()) continue;
    if (withSound) The::Sounds->useKey.Play();
    lock.ActivateLock(static_cast<float>(m_LevelIndex + 2));  // The next level, counted from 1.
  }
}

int GameProgressionManager::OfferReadyEntries(bool onStart) {
  const std::vector<ProgressLabel>& labels = CurrentLevel().m_ProgressionLabel;
  if (onStart) {
    // All entries are restored before any is offered: OrUnlock may depend on one that stands later
    // in the list.
    for (const ProgressLabel& label : labels) label.Unlock().ActivateRestoreData();
  }
  int price = 0;
  for (const ProgressLabel& label : labels) {
    IUnlock& entry = label.Unlock();
    // Entries that are done, already on offer or still held back are skipped, so this can run
    // after every completion. If nothing new is offered, the answer is 0 and callers leave the bag
    // cost alone.
    if (entry.IsUnlcokedArea() || entry.IsPurchareObjectActive() || !OrUnlock(label)) continue;
    entry.ActivatePurchare(label.m_Cost, onStart);
    const ProgressionObject target = TargetOf(*label.m_UnlockPurchareArea);
    if (IsDrawPathObject(label.m_ProgressionTag)) m_LastDrawPathObject = target;
    // The newest offer decides: an entry whose tag is not for the help button clears the earlier
    // target.
    m_LastHelpeButtonObject = IsHelperButtonPathObject(label.m_ProgressionTag) ? target : ProgressionObject();
    if (label.m_Cost > 0) price = label.m_Cost;
  }
  return price;
}

/// Of two zones on offer the player may buy the newer first; the older one is then the next.
void GameProgressionManager::GuideToWhatIsLeft() {
  for (const ProgressLabel& label : CurrentLevel().m_ProgressionLabel) {
    const ProgressionObject target = TargetOf(*label.m_UnlockPurchareArea);
    if (!IsDrawPathObject(label.m_ProgressionTag) || !target.IsOpen() || !OrUnlock(label)) continue;
    // The first fitting entry in list order is taken; after that the target is open and later ones
    // leave it alone.
    if (!m_LastDrawPathObject.IsOpen()) m_LastDrawPathObject = target;
    // A target that was cleared on purpose has no m_IUnlock and stays cleared; only one that is no
    // longer open is replaced.
    if (m_LastHelpeButtonObject.m_IUnlock && !m_LastHelpeButtonObject.IsOpen()) m_LastHelpeButtonObject = target;
  }
}

void GameProgressionManager::GuideTo(const UnlockableItem& item) {
  m_LastDrawPathObject = m_LastHelpeButtonObject = TargetOf(item);
}

void GameProgressionManager::IncreaseStarCount() {
  // The whole purchase counts at once, so the level can finish without waiting for the icons;
  // IncreaseStars adds to the shown number one by one.
  StarCount += kStarsPerPurchase;
  Save();
}

void GameProgressionManager::IncreaseStars() {
  ++StarCountText;
  Save();
  UpdateStarLabel();
}

void GameProgressionManager::UpdateStarLabel() {
  if (StarCountText != StarNeededCollect) {
    PushStarBar(std::min(LevelCount(), m_LevelIndex + 1), StarNeededCollect, false);
  } else if (CurrentLevel().m_LastLevel) {
    PushStarBar(LevelCount() + 1, StarNeededCollect, true);
  } else {
    // The need is met but the index has not moved yet, so the bar looks ahead: at index 0 it shows
    // level 2 and the stars of the first two levels together.
    PushStarBar(m_LevelIndex + 2, ReturnStartNeedCollectSum(m_LevelIndex + 2), true);
  }
}

void GameProgressionManager::PushStarBar(int level, int needed, bool levelUp) const {
  // "MAX" takes both a level beyond the last and a full count, so a finished floor shows numbers
  // until its last stars have landed.
  const bool complete = level > LevelCount() && StarCountText == needed;
  const std::string text = complete ? "MAX" : fmt::format("{}/{}", StarCountText, needed);
  m_UpdateStarProgressionBar(level, StarCountText, needed, text, levelUp);
}

// Takes a number of levels, not an index, so index + 1 includes the current level; numbers beyond
// the floor stop at its end. At five stars each, two star-giving zones and a station with three
// levels make 25.
int GameProgressionManager::ReturnStartNeedCollectSum(int levels) const {
  int stars = 0;
  for (int level = 0; level < std::min(levels, LevelCount()); ++level) {
    for (const ProgressLabel& label : m_ProgressionLevels[level].m_ProgressionLabel) {
      if (label.m_UnlockPurchareArea->OrGiveStarts()) stars += kStarsPerPurchase;
    }
    if (const LocalUpgradesManager* station = StationOf(level)) stars += station->ReturnStarXpMaximum();
  }
  return stars;
}

int GameProgressionManager::ReturnCollectStarts() {
  // A finished level counts in full, even if its station was switched off at the time.
  int stars = ReturnStartNeedCollectSum(m_LevelIndex);
  if (IsFloorFinished()) return stars;
  if (const LocalUpgradesManager* station = StationOf(m_LevelIndex)) stars += station->ReturnCollectedStars();
  for (const ProgressLabel& label : CurrentLevel().m_ProgressionLabel) {
    if (!label.m_UnlockPurchareArea->OrGiveStarts()) continue;
    // Without the restore, a zone bought in an earlier session could be missed. With 30 stars from
    // finished levels, two station levels and one open zone, the result is 45.
    label.Unlock().ActivateRestoreData();
    if (label.Unlock().IsUnlcokedArea()) stars += kStarsPerPurchase;
  }
  return stars;
}

bool GameProgressionManager::OrUnlock(const ProgressLabel& label) const {
  // With nothing in m_NeedToBeUnlocked an entry is ready at once; otherwise a single needed entry
  // that is still open holds it back.
  return std::ranges::none_of(label.m_NeedToBeUnlocked, [](const auto* needed) { return TargetOf(*needed).IsOpen(); });
}

bool GameProgressionManager::IsLastLevelListProgressionObjectUnlocked() const {
  return CurrentLevel().m_ProgressionLabel.back().Unlock().IsUnlcokedArea();
}

const ProgressionLevels& GameProgressionManager::CurrentLevel() const {
  // On a finished floor the index is one past the end, so the last level is answered; callers that
  // must not act on it check IsFloorFinished() first.
  return m_ProgressionLevels.at(std::min(m_LevelIndex, LevelCount() - 1));
}

void GameProgressionManager::SetLevelIndex(int index) {
  m_Level = m_LevelIndex = index;
  // The need is renewed together with the index, so StarCount is never held against the need of a
  // level already left.
  StarNeededCollect = ReturnStartNeedCollectSum(index + 1);
}

bool GameProgressionManager::IsDrawPathObject(ProgressionTags tag) {
  return tag == ProgressionTags::PurchareObject || tag == ProgressionTags::UnlockWithKeyObjects;
}

bool GameProgressionManager::IsHelperButtonPathObject(ProgressionTags tag) {
  // Everything the path may lead to also suits the help button, but additional unlocks get only
  // the button.
  return IsDrawPathObject(tag) || tag == ProgressionTags::AdditionalUnlockObjects;
}

}  // namespace bedside
