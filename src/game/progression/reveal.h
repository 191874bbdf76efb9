/// Two ways in which something new appears, besides dropping in.
#pragma once

#include "engine/core/object.h"

namespace bedside {

/// A plate on the floor springs open.
void GrowPlate(Object& plate);
/// Activates the object, and has it leap from a point of the world to where it stands.
void JumpOut(Object& object, Vec3 from, float delay);

}  // namespace bedside
