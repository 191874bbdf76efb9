/// The HUD button that offers the cash bag for an ad every so often, where the configuration turns it on.
#pragma once

#include "engine/core/object.h"
#include "game/economy/rewarded_ad.h"

namespace bedside {

namespace ui {
class Text;
}

class RewardCashButton : public Component {
 public:
  ui::Text* m_MoneyText = nullptr;
  /// The reward has been paid.
  Event<> m_RestartButtonActivation;

  void ButtonActivation(int sum);
  void ButtonDisable();
  /// The press.
  void ActivateBagReward();
  void GiveReward();

 private:
  bool m_Activated = false;
  int m_Sum = 0;
  RewardedAd ad_;
};

/// Shows and hides the button in turn.
class RewardButtonUI : public Component {
 public:
  RewardCashButton* m_ButtonReward = nullptr;

  void StartActivateButtonReward();

  void OnEnable() override;

 private:
  Routine OfferInTurns();
};

}  // namespace bedside
