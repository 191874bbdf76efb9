/*
 * Builds a locked door with its padlock and key spot, and the level entry that opens rooms with a
 * key. BuildKeyRoom places the door, turns it away from the first room that it opens, and hangs
 * the game's components on the parts that AddLockedDoor returns. When the padlock's clip raises
 * "ActivateUnlock", a relay on the padlock passes it to the UnlockRoom on the key spot, whose
 * activation event opens the rooms. The door must be placed and turned before its parts are read
 * for world positions.
 */
#include "world/progression/locks.h"

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/navigation/nav_agent.h"
#include "game/foundation/tags.h"
#include "game/hud/arrow.h"
#include "game/hud/spot_arrow.h"
#include "game/player/player_controller.h"
#include "game/progression/area_lock.h"
#include "game/progression/key_room.h"
#include "world/floor/floor.h"
#include "world/floor/room.h"
#include "world/prefabs/parts.h"
#include "world/progression/entry.h"

namespace bedside {
namespace {

constexpr Vec2 kKeyPadSize{1.7f, 1.7f};
constexpr float kPadDistance = 1.75f;
constexpr float kLightsUpSeconds = 1;

/// Towards the side of the doorway that is not `room`.
float FacingOutOf(const Room& room, Vec3 doorway, const ContentNode& where) {
  // Tries the four quarter turns and compares the points 0.1 behind and 0.1 ahead of the doorway.
  // If the room ends at the doorway in the direction of yaw 0, the point behind is inside and the
  // one ahead is outside, so 0 is returned. In the middle of the room both points are inside for
  // all four, and the content is refused.
  for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
    const Vec3 step = Yaw(yaw) * kForward * 0.1f;
    if (room.Contains(doorway - step) && !room.Contains(doorway + step)) return yaw;
  }
  where.Fail("the door must lie on the edge of the first room that it opens");
}

ActivateLockUP& AddLockSpot(Object& door, int level) {
  // Close to the door, so that its notice does not pop up at someone who is busy nearby.
  constexpr float kDistance = 0.9f;
  constexpr Vec2 kSize{2.4f, 1.4f};
  Object& object = door.AddChild("Lock spot", kForward * kDistance);
  auto& spot = object.Add<ActivateLockUP>();
  spot.m_Level = level;
  spot.m_PositionLabel = &object;
  AddSensor(object, tags::kLockSpot, kSize);
  return spot;
}

}  // namespace

LockedDoor AddLockedDoor(Object& door, const char* tag) {
  constexpr Vec3 kKeyhole{0, 0.85f, 0.45f};
  Object& padlock = door.AddChild("Padlock");
  padlock.SetRotation(Yaw(Floor::kSouth));  // Edge on, it would not read as a lock.
  padlock.Add<Model>("padlock");
  Animator& animator = padlock.Add<Animator>("padlock");
  Object& keyhole = padlock.AddChild("Keyhole", kKeyhole);
  keyhole.SetLocalScale(0.7f);

  // The pad is 1.7 deep, so around a centre 1.75 out it begins 0.9 in front of the doorway.
  Object& spot = door.AddChild("Key spot", kForward * kPadDistance);
  AddTrigger(spot, tag, kKeyPadSize);
  Object& look = spot.AddChild("Look");
  look.Add<ArrowUIHelper>(ArrowUIHelper::ArrowUIType::Tutorial);
  return {
      padlock, animator, keyhole, spot, look, AddPad(look, {0, 0}, kKeyPadSize, "key"), AddArrow(look, {0, 0.15f, 0})};
}

void BuildKeyRoom(Floor& floor, Entry& entry) {
  constexpr float kSignDistance = 2;
  const ContentNode& line = entry.node;
  line.CheckKeys({"opens", "door", "start_at"});
  // The order matters: the first room decides which way the door faces. ReadLine has already
  // refused an empty list, so front() below is valid.
  for (const ContentNode& id : OneOrMany(entry.subject)) entry.opens.push_back(&floor.RoomOf(id));
  Object& door = Object::Create("opens " + entry.id);
  door.SetPosition(ReadPlace(line["door"]));
  door.SetRotation(Yaw(FacingOutOf(*entry.opens.front(), door.Position(), line["door"])));

  const LockedDoor parts = AddLockedDoor(door, tags::kKeyRoom);
  // The entry's object is the key spot, not the door, because TableBuilder later looks for the
  // AreaLock on it.
  entry.object = &parts.spot;
  entry.spot = parts.spot.Position();
  entry.tag = ProgressionTags::UnlockWithKeyObjects;
  floor.MakeSaved(parts.spot, door.name);
  parts.spot.Add<AreaLock>().m_LabelPosition = &door.AddChild("Sign", -kForward * kSignDistance);

  auto& room = parts.spot.Add<UnlockRoom>();
  room.m_Unlock_Lock = &parts.padlock;
  room.m_Animator = &parts.animator;
  room.m_Key = &parts.keyhole;
  room.m_RugPlane = &parts.pad;
  room.m_TutorialArrow = &parts.arrow;
  room.m_UnlockParticals = &AddParticles(door, "confetti", kUp);
  // Levels count from 0 here, so the key at the end of the first level gives 2, the next level's
  // number when counted from 1.
  room.m_ActivateLockUp = &AddLockSpot(door, entry.level + 2);
  room.m_ActivationEvent.Add([rooms = entry.opens] {
    for (Room* opened : rooms) opened->Open(kLightsUpSeconds);
  });
  auto& relay = parts.padlock.Add<UnlockRoomEventAnim>();
  relay.m_UnlockRoom = &room;
  // The lambda refers to the component itself, not to the local name, so it stays valid after this
  // function returns.
  parts.animator.On("ActivateUnlock", [&relay] { relay.ActivateUnlock(); });

  if (!line.Has("start_at")) return;
  auto& start = floor.AddManager<ChangePlayerPosition>();
  start.object().SetPosition(ReadPlace(line["start_at"]));
  start.m_TransformPosition = &start.object();
  start.m_UnlockRoom = &room;
  start.m_NavMeshAgent = floor.The<PlayerController>().m_NavMeshAgent;
}

}  // namespace bedside
