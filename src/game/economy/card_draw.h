/// The draw of three upgrade cards at each new player level. The first pick is free, and each further one costs an ad.
#pragma once

#include <array>

#include "engine/core/singleton.h"
#include "game/economy/rewarded_ad.h"

namespace bedside {

class UpgradeCard;
namespace ui {
class Widget;
}

/// It saves nothing: the player's level remembers a draw that is owed.
class GambleController : public SingletonBase<GambleController> {
 public:
  static constexpr size_t UPGRADES_COUNT = 3;

  Object* gambleBlock = nullptr;  ///< The whole view.
  ui::Widget* backgroundGroup = nullptr;
  Object* upgradeTitle = nullptr;
  Object* buttonDescription = nullptr;  ///< The hint to pick a card.
  Object* closeButton = nullptr;
  // The draw itself never shows these two.
  Object* spinAdButton = nullptr;
  Object* spinLastButton = nullptr;
  std::array<UpgradeCard*, UPGRADES_COUNT> upgradeItems{};
  Object* levelUpPanel = nullptr;  ///< The draw waits for as long as this is active.
  float showAnimDuration = 0.5f;
  float showUpgradeDuration = 0.5f;
  int m_LevelFloor = 1;
  Event<> drawSettled;  ///< The free card has been picked, or there were too few cards for a draw.

  void ActivateGamblePopUp() { StartRoutine(OpenWhenFree()); }
  /// The card has just been collected.
  void IncreaseUpgradeLevel(UpgradeCard& upgradeCard);
  void OnCloseButton();
  /// One more pick, for an ad.
  void OnSpinAdButton();
  /// The first card that is left, for an ad.
  void OnLastUpgradeButton();

 private:
  Routine OpenWhenFree();
  void Open();
  void ShowCards();
  void PutCardsAway();
  void ShowCloseButtonAfter(float seconds);
  std::vector<UpgradeCard*> CardsLeft() const;

  int m_UpgradeIndex = 0;  ///< Picks in this draw.
  Tween hintDelay_, closeButtonDelay_;
  RewardedAd ad_;
};

}  // namespace bedside
