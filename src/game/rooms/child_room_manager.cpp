/*
 * Readies the spawner that the base room draws its children from, and starts the base's HandOver
 * routine for a pair of spots.
 */
#include "game/rooms/child_room_manager.h"

#include "game/patients/child_pool.h"

namespace bedside {

void ChildRoomManager::OnCreate() {
  RoomManager::OnCreate();
  if (!m_AiChildCharacterSpawner) m_AiChildCharacterSpawner = Find<AiChildPatientCharacterSpawner>();
  // Reads the spawner at each call, not once here.
  m_ChildSpawner = [this]() -> AiPatientController& { return m_AiChildCharacterSpawner->SpawnAiCharacter(); };
}

void ChildRoomManager::CallFamily(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot,
                                  std::function<void()> open) {
  StartRoutine(HandOver(parentSpot, &childSpot, std::move(open)));
}

}  // namespace bedside
