/// How a room with a queue reads where its patients come from.
#pragma once

#include "game/rooms/room_manager.h"
#include "world/floor/floor.h"

namespace bedside {

/// The pause between newcomers, the kinds they come with (a medicine, or {medicine, hard}), and a door of the room's
/// own where there is no elevator. Gives that door, or null when patients use the elevator.
template <class Host>
Object* ReadArrivals(Floor& floor, Fixture& fixture, RoomManager<Host>& room) {
  room.m_ClientSpawnTime = fixture["interval"].Or(room.m_ClientSpawnTime);
  for (const ContentNode& kind : fixture["diseases"].Items()) {
    const bool hard = kind.IsMap() && kind["hard"].Or(false);
    room.m_DeseasesTypes.push_back(
        {ReadMedicineType(kind.IsMap() ? kind["medicine"] : kind), hard ? DeseasesType::Hard : DeseasesType::Simple});
  }
  if (!fixture["entrance"]) return nullptr;
  Object& entrance = floor.AddSpot(fixture, fixture.root, "Entrance", {0, 0}, Floor::kSouth);
  entrance.SetPosition(ReadPlace(fixture["entrance"]));
  room.m_ClientSpawnPosition = &entrance;
  return &entrance;
}

}  // namespace bedside
