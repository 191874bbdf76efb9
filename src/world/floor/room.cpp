/*
 * Unlocking a room brightens it and opens the doors whose far side is unlocked too.
 */
#include "world/floor/room.h"

#include "engine/animation/animator.h"
#include "world/building/rooms.h"

namespace bedside {

// Upper edges are excluded: of plots spanning 0 to 4 and 4 to 8, x = 4 is only in the second.
bool Room::Contains(Vec3 position) const {
  return position.x >= plot_.min.x && position.x < plot_.max.x && position.z >= plot_.min.y && position.z < plot_.max.y;
}

void Room::Open(float seconds) {
  if (!std::exchange(locked_, false)) return;
  const auto dim = [this](float dimness) { SetDimness(object(), dimness); };
  Tween light = tween::Value(
      *this, [] { return 1.f; }, dim, 0.f, seconds);
  if (seconds <= 0) light.Kill(true);

  for (const Door& door : doors) {
    // Stays shut until the room beyond opens, which must list this door as well.
    if (door.other_side && door.other_side->IsLocked()) continue;
    door.obstacle->SetActive(false);
    door.leaves->Get<Animator>()->SetBool("Open", true);
  }
}

}  // namespace bedside
