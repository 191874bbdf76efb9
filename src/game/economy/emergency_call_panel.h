/// The emergency-call event as the player sees it: its popup and its side button.
#pragma once

#include <vector>

#include "game/economy/emergency_call.h"
#include "game/hud/modal_panel.h"

namespace bedside {

class EmergencyCallPanel;
class LoadingBar;
class UITextTimer;

struct MilestoneButton {
  ui::Text* target = nullptr;
  ui::Text* m_MilestoneText = nullptr;  ///< Its cash.
  Object* m_MilestoneCashTakedVisual = nullptr;
  Object* m_MilestoneTakeCash = nullptr;  ///< The button, shown while there is something to claim.
};

/// The popup's content.
class EmergencyCallVisuals : public Component {
 public:
  EmergencyCallPanel* m_EmergencyCallPanel = nullptr;
  LoadingBar* m_LoadingBar = nullptr;
  ui::Text* m_PeopleHealedCounText = nullptr;
  std::vector<MilestoneButton> m_MilestoneButtonsList;

  ui::Text* m_DurationText = nullptr;
  UITextTimer* m_UiTextTimer = nullptr;  ///< Its object is the countdown's frame.
  Object* m_EventStartButton = nullptr;
  Object* m_EventClaimRewardsButton = nullptr;

  Object* m_AdWatchButton = nullptr;
  Object* m_RushHourOffer = nullptr;
  Object* m_RushHourBoughtActive = nullptr;
  UITextTimer* m_RushHourBuffTimer = nullptr;  ///< Its object is the badge of an ad's buff.
  ui::Text* m_DurationRushHourTime = nullptr;

  void SetupVisuals();
  void SetupSirenaBuffWatchAdd();

  void ButtonStartEvent();
  void ButtonClaimReward(int id);
  void ButtonClaimRewards();
  /// Starts an event first if none runs.
  void ButtonActivateWatchAddRushHourBuff();
  void ButtonRushHourOfferOpen();

  void OnEnable() override;
  void OnFrame() override;

 private:
  bool IsOnlyClaimingLeft() const;
};

class EmergencyCallPanel : public Component {
 public:
  ModalPanel m_EmergencyCallPanel;
  EmergencyCallVisuals* m_EmergencyCallVisuals = nullptr;

  void ActivatePanel();
  void DiActivatePanel() { m_EmergencyCallPanel.Close(); }

  void OnEnable() override;
};

class EmergencyEventButtonHolder : public Component {
 public:
  Object* m_Button = nullptr;
  UITextTimer* m_UITextTime = nullptr;  ///< Its label shows the event's length until it runs.
  Object* m_ClaimReward = nullptr;

  void ActivateDiActivateButton(bool active, bool startTimer);
  void EmergencyButtonStates(EmergencyButtonState state);

  void OnEnable() override;

 private:
  void Shake();

  EmergencyButtonState look_ = EmergencyButtonState::DEFAULT;
  Tween turn_;
};

}  // namespace bedside
