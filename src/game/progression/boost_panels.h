/// The two panels that offer a boost: one that fills the screen, and a small one over its spot.
#pragma once

#include "game/economy/rewarded_ad.h"
#include "game/hud/modal_panel.h"
#include "game/progression/boost_table.h"

namespace bedside {

/// A boost is free the first time, and costs an ad afterwards.
class BoostOffer : public Component {
 public:
  ui::Text* header = nullptr;
  ui::Image* picture = nullptr;
  ui::Text* duration = nullptr;
  Object* m_FreeButton = nullptr;
  Object* m_WatchAdButton = nullptr;

  void FreeSpetcialUpgrade();
  void WatchAdForSpetcialUpgrade();

 protected:
  /// Shows the boost's picture, and answers the button that takes it, which is left hidden.
  Object& Present(const BoostRecord& boost);
  /// No button answers from here on, and no ad that is still playing.
  void EndOffer();
  virtual void Hide() = 0;

 private:
  void Take();

  const BoostRecord* m_Data = nullptr;  ///< Null while nothing is on offer.
  RewardedAd ad_;
};

class SpetcialUpgradesPanels final : public BoostOffer {
 public:
  ModalPanel panel;
  ui::Text* m_SpetcialUpgradeDescription = nullptr;
  Object* m_CloseButton = nullptr;

  void ActivatePanel(const BoostRecord& boost);
  /// The close button.
  void DiActivatePanel();

 private:
  void Hide() override;
};

class SpetcialUpgradeWorldPanel final : public BoostOffer {
 public:
  void ActivatePanel(const BoostRecord& boost, const Object& anchor);
  /// The doctor has walked on. An ad that he has started still gives the boost.
  void DisablePanel();

 private:
  void Hide() override;

  bool m_Activated = false;
};

}  // namespace bedside
