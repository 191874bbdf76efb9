/// Doors that stand open for as long as anyone is in their doorway.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace bedside {

class Animator;
class SoundEffect;

class AutomaticDoor : public Component {
 public:
  Animator* m_Animator = nullptr;
  std::string m_AnimationString = "Open";  ///< The animator's bool.

  bool IsOpen() const { return index > 0; }

 protected:
  void Enter(SoundEffect& opening);
  void Exit(SoundEffect& closing);

 private:
  int index = 0;  ///< How many are in the doorway.
};

class RoomDoors final : public AutomaticDoor {
 public:
  void EnterRoom();
  void ExitRoom();
};

class DoorLab final : public AutomaticDoor {
 public:
  DoorLab() { m_AnimationString = "LabDoor"; }

  void EnterLab();
  void ExitLab();
};

}  // namespace bedside
