/// The child diagnosis room's manager: families come out of the elevator, a parent with a child, take two waiting
/// chairs and are called in, oldest first, to a diagnosis spot.
#pragma once

#include <functional>

#include "game/rooms/room_manager.h"

namespace bedside {

class AiChildPatientCharacterSpawner;

class ChildDiagnozeManager final : public RoomManager<Component> {
 public:
  ChildDiagnozeManager() : RoomManager({.party = RoomDesign::Party::ParentAndChild, .askAgainSeconds = 0}) {}

  AiChildPatientCharacterSpawner* m_AiChildCharacterSpawner = nullptr;

  /// Sends the oldest family to the spot, the child to its own beside it, as soon as there is one; `open` runs once
  /// the child has arrived and settled.
  void MoveInChildDiagnozeRoom(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot,
                               std::function<void()> open);

  void OnCreate() override;
};

}  // namespace bedside
