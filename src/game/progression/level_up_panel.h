/// The celebration when a level of the floor is finished: what comes next, some cash, and the key to the next room.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/sprite.h"
#include "game/economy/rewarded_ad.h"
#include "game/saving/saveable.h"

namespace bedside {

class CommingSoonLabel;
class ParticleEmitter;
namespace ui {
class Image;
class Text;
class Widget;
}  // namespace ui

struct LevelUpDatabase {
  /// Something that the next level brings. It may have no picture.
  struct Preview {
    ui::Sprite m_RewardSprite;
    std::string m_TextRewardSprite;
  };
  struct LevelUpData {
    std::array<Preview, 2> previews;
    bool m_LastLevel = false;
  };

  std::vector<LevelUpData> m_LevelUpData;  ///< By the index of the finished level.
};

/// A celebration whose cash was not collected is held again at the next start.
class LevelUpPanel : public Component, public ISaveable {
 public:
  /// A tile that pops in with a sparkle.
  struct Tile {
    Object* object = nullptr;
    ui::Image* picture = nullptr;
    ui::Text* caption = nullptr;
    ParticleEmitter* sparkle = nullptr;
  };

  /// The doctor is to get his key.
  static inline Event<> m_ActivateKey;
  /// The floor's last level is being celebrated: time to draw attention to the elevator.

  LevelUpDatabase m_LevelUpDatabase;
  Object* m_LevelUpPopUp = nullptr;
  Object* m_Background = nullptr;
  Object* m_GamblePopUp = nullptr;  ///< The panel waits for as long as this is active.
  Object* m_LevelUpMedalImage = nullptr;
  ParticleEmitter* m_MedalUiParticals = nullptr;
  Object* m_Beam = nullptr;
  ui::Widget* m_LightCanvasGroup = nullptr;
  Object* m_HornL = nullptr;
  Object* m_HornR = nullptr;
  ui::Text* m_LevelText = nullptr;
  std::array<Tile, 2> previewTiles;
  Tile keyTile, moneyTile;
  CommingSoonLabel* comingSoon = nullptr;  ///< For the last level; null when there is a floor above.
  ui::Widget* m_CollectButton = nullptr;
  Object* m_Reward2XButton = nullptr;

  /// `level` is the index of the finished one.
  void ShowPopup(int level);
  void HidePopup();
  void ContinueButton() { Settle(1); }
  void GiveRewardWatchAD();
  void GiveReward(int multiplier);

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  Routine OpenWhenFree(int level);
  Routine OpenOwed();
  void Fill(int level, const LevelUpDatabase::LevelUpData& data);
  void PlayEntrance();
  void PopTiles();
  void ShowButtons();
  void Settle(int multiplier);
  std::array<const Tile*, 4> Tiles() const { return {&previewTiles[0], &previewTiles[1], &keyTile, &moneyTile}; }

  bool m_IsPopupShown = false;
  bool m_GiveKey = false;
  int m_MoneyCount = 0;
  std::optional<int> owedLevel_;  ///< The finished level whose cash is still to be collected.
  RewardedAd ad_;
};

}  // namespace bedside
