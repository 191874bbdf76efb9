/// The player's level. Every unlock gives experience, and every level a draw of upgrade cards.
#pragma once

#include <optional>
#include <vector>

#include "game/progression/icon_flight.h"
#include "game/saving/saveable.h"

namespace bedside {

namespace ui {
class Image;
class Text;
}  // namespace ui

class PlayerLevelProgressionBar : public Component {
 public:
  ui::Image* m_Slider = nullptr;
  ui::Text* m_LevelText = nullptr;

  void SetProgressionBar(int progress, int threshold);
  void SetLevel(int level);

  void OnCreate() override;
};

class PlayerXpUiPooler final : public MoneyUIPooler {
 public:
  using MoneyUIPooler::MoneyUIPooler;
};

/// Flies one icon for each point from an unlocked object to the bar.
class PlayerXpUiSpawner final : public IconFlight {
 public:
  /// One icon has landed.
  static inline Event<> IncreaseUIXpPlayer;

  PlayerXpUiSpawner() : IconFlight({}, IncreaseUIXpPlayer) {}

  void GiveXp(const Object& origin);

  void OnEnable() override;
};

/// At every start the level is worked out anew from the unlock counter; of its record it reads only which draw was had.
class PlayerLevelManager : public Component, public ISaveable {
 public:
  static constexpr int kExpPerUnlock = 5;

  /// One tier of the table: the experience that each of its levels takes.
  struct ExpPerLevel {
    std::vector<int> m_ExpPerLevelList;
  };

  PlayerLevelProgressionBar* m_PlayerLevelProgressionBar = nullptr;
  std::vector<ExpPerLevel> m_ExpPerLevelList;  ///< No tier is empty.

  /// Credits one unlock, ahead of its icons.
  void InstantIncreaseExp();
  /// One icon has landed.
  void IncreasePlayerExp();
  /// All the experience that the unlock counter stands for, up to the end of the table.
  int ReturnExp() const;
  /// Moves to the place in the table that `exp` reaches, and answers its level.
  int ReturnLevel(int exp);
  int Level() const { return m_Level; }

  void Save() { SaveOne(*this); }
  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  bool IsPastTheTable() const { return m_ListIndex >= std::ssize(m_ExpPerLevelList); }
  int Threshold() const { return m_ExpPerLevelList[m_ListIndex].m_ExpPerLevelList[m_ListNumberIndex]; }
  void MoveToNextEntry();
  void ShowProgress();
  Routine OpenOwedDraw();

  int m_ListIndex = 0;        ///< The tier.
  int m_ListNumberIndex = 0;  ///< The place in it.
  int m_Level = 1;
  int m_CurrentExp = 0;
  int m_ProgressBarExp = 0;  ///< Follows m_CurrentExp as the icons land.
  std::optional<int> drawnLevel_;  ///< The last level whose free card the player has had.
};

}  // namespace bedside
