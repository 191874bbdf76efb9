/// Decides when the side buttons of the starter pack, the no-ads offer and the cash offer come and go.
#pragma once

#include "game/economy/offer_panel.h"

namespace bedside {

class OfferTimerManager;

class SidebarButtons : public Component {
 public:
  Object* elevatorButton = nullptr;
  OfferButton* starterPackButton = nullptr;
  OfferButton* noAdsButton = nullptr;
  OfferButton* cashButton = nullptr;
  OfferPanel* starterPack = nullptr;
  OfferTimerManager* m_OfflineTimeManager = nullptr;

  void ActivateStarterPackButton() { StartRoutine(OfferStarterPack()); }
  /// While ads are on, the other two offers wait until the starter pack is over.
  void CheckOfferActivation();
  void ActivateElevatorButton() { tween::PopIn(*elevatorButton); }

  void DisableStarterPackButton() { starterPackButton->Hide(); }
  void DisableNoAdsPackButton() { noAdsButton->Hide(); }
  void DisableCashPackButton();

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine OfferStarterPack();
  Routine FirstCheck();

  float time = 0;
};

}  // namespace bedside
