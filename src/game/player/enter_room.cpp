/*
 * Passes a character's entry and exit on to doors and changes his clothes by room. The collider he
 * last dressed for is remembered, and only leaving that one brings back the default model.
 */
#include "game/player/enter_room.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "game/audio/sounds.h"
#include "game/effects/room_doors.h"
#include "game/foundation/tags.h"
#include "game/player/doctor_trigger.h"

namespace bedside {

void EnterRoom::OnTriggerEnter(Collider& other) {
  if (auto* door = TaggedAs<DoorLab>(other, tags::kLabDoor)) door->EnterLab();
  if (auto* door = TaggedAs<RoomDoors>(other, tags::kRoomDoor)) door->EnterRoom();

  const auto* room = TaggedAs<ChangeClothesRoom>(other, tags::kClothesRoom);
  // Without a body dressedFor_ stays null, so the exit handler returns before Wear, which uses
  // m_Body unchecked.
  if (!room || !m_Body) return;
  for (const Clothes& clothes : m_Clothes) {
    if (clothes.m_TagClothe != room->ReturnCloteTag()) continue;
    Wear(clothes.m_ClotheMesh);
    // Going from room A into B points this at B, so leaving A changes nothing and leaving B
    // restores the default.
    dressedFor_ = &other;
  }
}

void EnterRoom::OnTriggerExit(Collider& other) {
  if (auto* door = TaggedAs<DoorLab>(other, tags::kLabDoor)) door->ExitLab();
  if (auto* door = TaggedAs<RoomDoors>(other, tags::kRoomDoor)) door->ExitRoom();

  // Between two adjoining rooms he enters the new one before he has left the old.
  if (&other != dressedFor_) return;
  Wear(m_Default);
  dressedFor_ = nullptr;
}

void EnterRoom::Wear(const std::string& model) {
  m_Body->SetModel(model);
  if (m_ChangeClothesParticalSystem) m_ChangeClothesParticalSystem->Play();
  The::Sounds->changeClothes.Play3D(object().Position());
}

}  // namespace bedside
