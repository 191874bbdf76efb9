/// The elevator on the floor. Once the first floor is finished, stopping before it opens the list of floors.
#pragma once

#include "engine/core/singleton.h"

namespace bedside {

class ActivateElevatorUIButton;
class Animator;
class ElevatorPanel;
class OfflineManager;
class RugPlane;
class SidebarButtons;

/// Reports the doctor's coming and going.
class ElevatorTrigger : public Component {
 public:
  Event<bool> onPlayerEnter;

  void OnTriggerEnter(Collider& other) override { Report(other, true); }
  void OnTriggerExit(Collider& other) override { Report(other, false); }

 private:
  void Report(const Collider& other, bool inside);

  bool isPlayerInside = false;
};

class ElevatorController : public Component {
 public:
  /// A level has been finished for good: the hud's elevator button calls for a look.
  static inline Event<> m_ActivateNotification;

  int floorNumber = 1;
  ElevatorPanel* elevatorPanel = nullptr;
  ElevatorTrigger* elevatorTrigger = nullptr;  ///< Inactive, with its pad, until the elevator is in use.
  OfflineManager* offline = nullptr;
  SidebarButtons* sidebar = nullptr;
  ActivateElevatorUIButton* hudButton = nullptr;
  Animator* doors = nullptr;
  RugPlane* pad = nullptr;
  Object* barrier = nullptr;

  bool IsInUse() const { return inUse_; }

  void OnEnable() override;
  void OnFrame() override;

 private:
  void ComeIntoUse();
  void Greet(bool inside);

  bool inUse_ = false;
  bool hasEnteredElevator = false;
};

}  // namespace bedside
