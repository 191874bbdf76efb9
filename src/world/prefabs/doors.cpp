/*
 * Builds doors and changing areas, each as a component on the fixture's root with a tagged sensor
 * around it. The door or room component does not look for the doctor here: the sensor's tag says
 * what kind of place has been entered.
 */
#include "world/prefabs/doors.h"

#include "engine/animation/animator.h"
#include "game/effects/room_doors.h"
#include "game/foundation/tags.h"
#include "game/player/enter_room.h"
#include "world/building/rooms.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/parts.h"

namespace bedside {
namespace {

/// Deep enough for the leaves to have parted before a runner reaches them.
constexpr float kSensorDepth = 3.4f;

// A width of 2, the default, puts the leaves from -1 to 1 and makes the sensor 3 wide, half a unit
// more on either side.
void BuildSlidingDoor(Floor&, Fixture& fixture) {
  const float width = fixture["width"].Or(2.f);
  const bool lab = fixture["lab"].Or(false);
  Object& root = fixture.root;
  // The cast gives both branches the common base type that the conditional needs.
  AutomaticDoor& door = lab ? static_cast<AutomaticDoor&>(root.Add<DoorLab>()) : root.Add<RoomDoors>();
  door.m_Animator = AddSlidingDoor(root, {-width / 2, 0}, {width / 2, 0}).Get<Animator>();
  AddSensor(root, lab ? tags::kLabDoor : tags::kRoomDoor, {width + 1, kSensorDepth});
}

// The name's index is cast straight to ClotheTag, so "xray" gives value 2. A new tag needs its
// name at the same position.
void BuildDressCode(Floor&, Fixture& fixture) {
  // In the order of ClotheTag.
  static constexpr std::string_view kNames[] = {"lab",    "operation", "xray", "rehabilitation", "prostheses",
                                                "coffee", "music",     "art",  "sleep",          "child_therapy"};
  fixture.root.Add<ChangeClothesRoom>().m_ClotheTag = static_cast<ClotheTag>(fixture["clothes"].AsIndex(kNames));
  AddSensor(fixture.root, tags::kClothesRoom, fixture["size"].As<Vec2>());
}

}  // namespace

void RegisterDoors(Catalog& catalog) {
  catalog.prefabs["sliding_door"] = {{"width", "lab"}, BuildSlidingDoor};
  catalog.prefabs["dress_code"] = {{"clothes", "size"}, BuildDressCode};
}

}  // namespace bedside
