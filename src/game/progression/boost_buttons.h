/// The boosts on the HUD: a countdown for each that runs, and buttons that offer them where all offers are on.
#pragma once

#include "game/items/special_upgrades.h"

namespace bedside {

class UITextTimer;

class SpetcialUpgradeButtons : public Component {
 public:
  struct SpetcialUpgradeButtonList {
    SpetcialUpgradeType m_SpetcialUpgradeType{};
    Object* m_TimerButton = nullptr;
    UITextTimer* m_UiTextTimer = nullptr;  ///< On the button, so it stands still while that is hidden.
  };

  std::vector<SpetcialUpgradeButtonList> m_SpetcialUpgradeButton;
  std::vector<Object*> m_AppleofferButtons;

  /// Starts a countdown, whose end is the boost's.
  void ActivateButton(int seconds, SpetcialUpgradeType type);
  void DiActivateOtherMovementTimers();
  void DisableSpetcialUpgrade(SpetcialUpgradeType type);
  void ActivateOfferPanel(SpetcialUpgradeType type);

  void OnCreate() override;

 private:
  const SpetcialUpgradeButtonList& EntryOf(SpetcialUpgradeType type) const;
};

}  // namespace bedside
