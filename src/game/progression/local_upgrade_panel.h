/// The panel that all upgrade stations share: a row for each upgrade, and some cash for an ad.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/singleton.h"
#include "game/economy/rewarded_ad.h"
#include "game/hud/modal_panel.h"
#include "game/progression/local_upgrades.h"

namespace bedside {

class ParticleEmitter;
class UITextTimer;

/// One row.
class LocalUpgradeButton : public Component {
 public:
  ui::Image* m_UpgradeImage = nullptr;
  ui::Image* kindIcon = nullptr;
  ui::Text* m_UpgradeNameText = nullptr;
  ui::Text* m_UpgradeLevelText = nullptr;
  Object* m_ValueTextHolder = nullptr;
  ui::Text* m_UpgradeValueText = nullptr;
  ui::Text* m_NextUpgradeValueText = nullptr;
  ui::Text* m_MaxValueText = nullptr;
  ui::Button* m_BuyButton = nullptr;
  ui::Text* m_ButtonPriceText = nullptr;
  Object* stars = nullptr;  ///< What a purchase adds to the star bar.
  Object* m_MaxButtonHolder = nullptr;
  ParticleEmitter* m_UpgradeParticalSystem = nullptr;

  void InitLocalUpgradeButton(LocalUpgradesManager& station, const LocalUpgradeInfo& info, int money);
  void UpdateUpgradeButton(bool affordable) { m_BuyButton->interactable = affordable; }
  void UpgradeParticals();
  /// The buy button.
  void UpgradeButton();
  const std::string& ReturnButtonLabelName() const { return m_UpgradeLabelName; }

 private:
  LocalUpgradesManager* station_ = nullptr;
  std::string m_UpgradeLabelName;
};

class LocalUpgradePanel : public SingletonBase<LocalUpgradePanel>, public ISaveable {
 public:
  static constexpr int kAdCashTakes = 3;

  ModalPanel panel;
  ui::Text* m_TextHeader = nullptr;
  ui::ScrollList* scrollRect = nullptr;
  std::function<LocalUpgradeButton&()> m_LocalUpgradeButton;  ///< Adds a row.
  Object* emptyHint = nullptr;
  /// Under a list of no more rows than `shortListRows`, so that the card is not left half empty.
  Object* shortListHint = nullptr;
  size_t shortListRows = 0;
  Object* m_AdWatchCashTextHolder = nullptr;
  ui::Text* m_WatchAdButtonText = nullptr;
  Object* m_AdWatchCashTextTimerHolder = nullptr;
  UITextTimer* m_UiWatchAdTextTimer = nullptr;  ///< Runs while the panel is closed too.

  void ActivatePanel(LocalUpgradesManager& station);
  void DiActivatePanel() { panel.Close(); }
  /// A level of it has just been bought.
  void UpdateOneButton(const LocalUpgradeInfo& info);
  void UpdateButtonsCost(int money);
  int GetLocalUpgradePrice(const std::string& label) const;

  void GiveRewardWatchAD();
  /// Ends the cool-down.
  void ResetWatchAdCashButton();

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void UpdateButtons();
  void TakeAdCash();
  Routine CoolDown();
  void ShowCountdown(bool shown);

  LocalUpgradesManager* station_ = nullptr;  ///< Whose panel was opened last.
  std::vector<LocalUpgradeButton*> m_LocalUpgradeButtons;
  int m_AdCash = 0;
  int m_AdCashTakeIndex = 0;
  int64_t m_AdCashDelayStartTime = 0;  ///< On the server's clock; 0 until that is known.
  RewardedAd ad_;
};

}  // namespace bedside
