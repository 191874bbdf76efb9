/// The base of the child floor's rooms of families: a parent comes with a child, the two take a pair of waiting
/// chairs, and the room calls in the oldest family when one of its spots is free.
#pragma once

#include <functional>

#include "game/rooms/room_manager.h"

namespace bedside {

class AiChildPatientCharacterSpawner;

class ChildRoomManager : public RoomManager<Component> {
 public:
  AiChildPatientCharacterSpawner* m_AiChildCharacterSpawner = nullptr;  ///< The floor's, unless set.

  void OnCreate() override;

 protected:
  // A spot that asked of an empty room takes the first family in the frame that it sits down.
  ChildRoomManager()
      : RoomManager(
            {.party = RoomDesign::Party::ParentAndChild, .parentNeeds = MedicineType::KidPill, .askAgainSeconds = 0}) {}

  /// Sends the oldest family to the spots as soon as there is one; `open` runs once the child has arrived and settled.
  void CallFamily(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot, std::function<void()> open);
};

}  // namespace bedside
