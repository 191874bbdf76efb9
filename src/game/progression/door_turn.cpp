/*
 * Turns the purchase zones gathered by a door, and their labels, to a rotation given in degrees.
 */
#include "game/progression/door_turn.h"

#include "engine/navigation/navigation.h"

namespace bedside {

void RotatePurchare::RotatePurchareObj(float x, float y, float z) {
  constexpr float kTurnSeconds = 1, kLyingFlat = 90;
  for (Object* turned : {&object(), m_Label}) {
    if (!turned) continue;
    tween::Kill(*turned, true);
    // The added 90 keeps a zone lying flat: a requested (0, 180, 0) becomes (90, 180, 0).
    tween::Rotate(*turned, Euler(x + kLyingFlat, y, z), kTurnSeconds).SetEase(Ease::InOutSine);
  }
}

void Doors::RotatePurhcares(Vec3 rotation) {
  for (const Collider* collider : cooliders) {
    if (auto* zone = collider->Get<RotatePurchare>()) zone->RotatePurchareObj(rotation.x, rotation.y, rotation.z);
  }
}

void BuildSurfaceNavmesh::BuildNavMeshSurface() { Navigation::Mesh(); }

}  // namespace bedside
