/// One card of the upgrade draw. It can be taken once: as the free pick, or through its own ad button.
#pragma once

#include "engine/core/object.h"
#include "game/economy/rewarded_ad.h"
#include "game/foundation/upgrade_controller.h"

namespace bedside {

class PressMeAnimationAD;
namespace ui {
class Image;
class Text;
class Widget;
}  // namespace ui

class UpgradeCard : public Component {
 public:
  struct Look {
    Color background, well, text, outline;
  };

  ui::Widget* face = nullptr;  ///< Holds the card's button, and breathes while the card waits to be picked.
  Object* buttonAd = nullptr;
  PressMeAnimationAD* pressMeAnimation = nullptr;
  Object* selectOutline = nullptr;
  Object* cardCollectedMask = nullptr;
  ui::Image* cardBackground = nullptr;
  ui::Image* iconWell = nullptr;
  ui::Image* upgradeIcon = nullptr;
  ui::Image* upgradeKindIcon = nullptr;
  ui::Image* upgradeArrowIcon = nullptr;
  ui::Text* upgradeLevelLabel = nullptr;
  ui::Text* upgradeNameLabel = nullptr;
  ui::Text* currentValLabel = nullptr;
  ui::Text* nextValLabel = nullptr;
  ui::Text* upgradeScopeLabel = nullptr;
  std::vector<ui::Text*> textOutlines;
  Look globalLook, floorLook;

  void Init(const UpgradeController::UpgradeInfo& upgradeInfo, int floor);
  /// Takes the card, if it may be picked.
  void SetCardCollected();
  void EnableAdButton(float pressMeAnimationDelay, float buttonActivationDelay);
  void CollectAdButton();
  /// Also ends the offer of an ad that is still playing.
  void DisableAdButton();
  void UnselectCard() { selectOutline->SetActive(false); }
  void CanPlayerSelectCard(bool value);

  bool IsCardCollected() const { return isCollected; }
  const std::string& GetUpgradeLabel() const { return data.upgradeLabel; }
  UpgradeController::Scope GetUpgradeScopeType() const { return data.upgradeScopeType; }

 private:
  void Dress(const Look& look);
  void SetBreathing(bool on);

  UpgradesDatabase::UpgradeData data;
  bool isCollected = false;
  bool canSelectPlayer = false;
  bool adButtonActivated = false;
  Tween adButtonDelay_;
  RewardedAd ad_;
};

}  // namespace bedside
