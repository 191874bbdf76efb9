/// The parts that every locked door has, whichever key opens it.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class Animator;
class Arrow;
class RugPlane;

struct LockedDoor {
  Object& padlock;
  Animator& animator;  ///< "Unlock" springs it; the clip raises "UnlockParticalsSpawn" and then "ActivateUnlock".
  Object& keyhole;
  Object& spot;  ///< Has the trigger.
  Object& look;  ///< Under the spot: the pad, the arrow and the marker.
  RugPlane& pad;
  Arrow& arrow;
};

/// `door` stands in the doorway, and faces the side from which it is unlocked.
LockedDoor AddLockedDoor(Object& door, const char* tag);

}  // namespace bedside
