/// The list of floors: where to go, and the money that waits on the others.
#pragma once

#include <string>
#include <vector>

#include "game/economy/rewarded_ad.h"
#include "game/hud/modal_panel.h"

namespace bedside {

class CommingSoonLabel;
class OfflineManager;

struct FloorData {
  int floorIndex = 1;  ///< Its number.
  std::string floorSceneName;
  std::string floorName;
};

/// One floor's row.
class UIFloorButton : public Component {
 public:
  /// Another floor's money can be collected from this share of its cap.
  static constexpr float kCollectFrom = 0.75f;

  FloorData floor;
  bool m_IsCurrentScene = false;
  OfflineManager* offline = nullptr;
  Event<int> onFloorSelected;

  Object* goButton = nullptr;
  Object* lockIcon = nullptr;
  CommingSoonLabel* comingSoon = nullptr;
  Object* newFloor = nullptr;
  Object* moneyText = nullptr;
  Object* videoRewardButton = nullptr;
  Object* ticketButton = nullptr;
  ui::Text* floorCollectedCashText = nullptr;
  ui::Text* floorCollectRewardCashText = nullptr;
  ui::Text* floorCollectedTickerCashText = nullptr;

  bool HasMoneyToCollect() const;
  void UpdateRewardButton();
  void OnButtonSelected();
  void OnRewardButtonSelected();

 private:
  int Index() const { return floor.floorIndex - 1; }
  /// It is open, and this version of the game has it.
  bool IsAvailable() const;
  void Collect();

  RewardedAd ad_;
};

class ElevatorPanel : public Component {
 public:
  ModalPanel floorSelectPopup;
  ui::ScrollList* scrollRect = nullptr;
  std::vector<UIFloorButton*> floorButtons;
  Object* showCollectRewardButton = nullptr;  ///< On the HUD: money waits on another floor.
  OfflineManager* m_OfflineManager = nullptr;

  void ShowPopup();
  void HidePopup() { floorSelectPopup.Close(); }
  void GoToFloor(int floor);
  void UpdateButtons();
  void CheckIfActivateRewardCollectButtonUI();

  void OnEnable() override;
};

/// On the HUD's elevator button: a mark that says that a new floor has opened.
class ActivateElevatorUIButton : public Component {
 public:
  Object* m_NotificationButton = nullptr;

  void ActivateNotificationButton() { tween::PopIn(*m_NotificationButton); }
  void DisableNotificationButton() { tween::PopOut(*m_NotificationButton); }
};

}  // namespace bedside
