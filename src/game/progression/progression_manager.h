/// Runs a floor's table: offers what has become ready, counts stars, and finishes levels.
#pragma once

#include <algorithm>
#include <functional>

#include "engine/core/per_app.h"
#include "game/foundation/floor_contracts.h"
#include "game/progression/progression_table.h"
#include "game/saving/saveable.h"

namespace bedside {

class LocalUpgradesManager;

class GameProgressionManager : public Component, public ISaveable, public IFloorProgression {
 public:
  static constexpr int kStarsPerPurchase = 5;
  static constexpr int kIdsPerFloor = 1000;
  /// The developer finishes the level at once.
  static inline Event<> m_DebugUnlockLevel;

  /// Level shown, stars, stars needed, text, and whether the level has just been filled.
  static inline Event<int, int, int, const std::string&, bool> m_UpdateStarProgressionBar;
  /// The index of the finished level, and whether a key is to be handed over.
  static inline Event<int, bool> m_ActivateLevelUpPanel;
  static inline Event<> m_GiveKeyToPlayer;
  /// The number of finished levels of the floor that is open.
  static inline AppStatic<int> m_Level;

  int m_FloorIndex = 1;
  bool m_OverrideCost = true;
  std::vector<ProgressionLevels> m_ProgressionLevels;
  std::vector<LocalUpgradesManager*> m_LocalUpgradeManagers;  ///< By level; a floor has all of them or none.
  /// Besides zones, boxes, rubbish, stations and key rooms, the kinds of lesson that the floor's table holds announce
  /// their completion here: each kind that a floor builds adds its event once, before the manager is enabled.
  void HearCompletionOf(Event<bool>& completion) {
    if (std::ranges::find(lessonCompletions_, &completion) == lessonCompletions_.end()) {
      lessonCompletions_.push_back(&completion);
    }
  }
  /// The floor's level as another record keeps it, or less than 0: it tells whether a level whose stars are all in was
  /// finished when this manager's own record is lost.
  std::function<int()> m_LevelKeptElsewhere;

  // The start of a floor, in this order.
  void LoadLocalUpgrades() override;
  void OverrideRemotePrices() override;
  void UpdateOnStartProgression() override;
  void OnStart() override { UnlockAreasOnStart(); }

  /// Runs at every completion: finishes the level if its stars are in, and offers whatever has become ready.
  void UnlockAreas(bool showLocks);
  void IncreaseStarCount();
  /// One star has landed on the bar.
  void IncreaseStars();
  void IncreaseStarsNoUpdate() { ++StarCountText; }
  void UpdateStarLabel();

  /// The stars that the first `levels` levels hold.
  int ReturnStartNeedCollectSum(int levels) const;
  /// The stars earned, recounted from the table.
  int ReturnCollectStarts();
  /// Gives back a key that was not used before the game was closed.
  void GiveKeyatStart(int finishedLevels);
  bool OrUnlock(const ProgressLabel& label) const;
  bool IsLastLevelListProgressionObjectUnlocked() const;
  /// The current level's station; null if it has none, or needs no stars from it.
  LocalUpgradesManager* ReturnLocalUpgradeManager() const {
    return StationOf(std::min(m_LevelIndex, LevelCount() - 1));
  }

  const ProgressionObject& m_ReturnLastProgression() const override { return m_LastDrawPathObject; }
  const ProgressionObject& m_ReturnLastHelperButtonObject() const override { return m_LastHelpeButtonObject; }
  const std::vector<ProgressionLevels>& GetProgressLevels() const { return m_ProgressionLevels; }
  int LevelIndex() const { return m_LevelIndex; }
  int Stars() const { return StarCount; }

  // For the developer's tools.
  /// Passes every entry before that one, and offers it. The rest of its level is offered at the next completion.
  void UnlockProgressById(int id);
  /// Finishes the current level at once.
  void DebuglevelUnlock();
  /// The end of the unbroken run of done entries with which the table begins.
  int GetCurrentProgressLabelId();
  const ProgressLabel* GetProgressLabelById(int id) const;

  static bool IsDrawPathObject(ProgressionTags tag);
  static bool IsHelperButtonPathObject(ProgressionTags tag);

  void Save() { SaveOne(*this); }
  SaveState CaptureState() const override { return {{"Level", m_LevelIndex}, {"StarCount", StarCount}}; }
  void RestoreState(const SaveState& state) override;

  void OnCreate() override { m_Level = m_LevelIndex; }
  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  std::vector<Event<bool>*> lessonCompletions_;
  int LevelCount() const { return static_cast<int>(m_ProgressionLevels.size()); }
  bool IsFloorFinished() const { return m_LevelIndex >= LevelCount(); }
  /// The current level, or the last once all are finished.
  const ProgressionLevels& CurrentLevel() const;
  void SetLevelIndex(int index);
  LocalUpgradesManager* StationOf(int level) const;

  /// The number of finished levels that the floor itself shows at the least: levels are finished in turn, so an entry
  /// done on one, or an area that one opens, tells of those before it.
  int LevelShownByTheFloor();
  void UnlockAreasOnStart();
  void FinishLevel();
  void ShowLocks(bool withSound);
  /// Returns the price of the last priced entry that it offered, or 0.
  int OfferReadyEntries(bool onStart);
  void GuideToWhatIsLeft();
  void GuideTo(const UnlockableItem& item);
  void PushStarBar(int level, int needed, bool levelUp) const;

  ProgressionObject m_LastDrawPathObject, m_LastHelpeButtonObject;
  int m_LevelIndex = 0;
  int StarCount = 0;
  int StarCountText = 0;  ///< Follows StarCount as the icons land.
  int StarNeededCollect = 0;
  bool starsCounted_ = false;
};

}  // namespace bedside
