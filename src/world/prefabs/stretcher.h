/// The stretchers, and the flashing light that they share with the ambulance.
#pragma once

#include "engine/core/object.h"
#include "game/foundation/stretcher_type.h"

namespace bedside {

class Floor;
class MedicalStretcherController;
struct Fixture;

/// Inactive, for the pool.
MedicalStretcherController& BuildStretcher(MedicalStretcherType type);
/// "stretcher_orange".
const char* StretcherModel(MedicalStretcherType type);
/// A new child that flashes red and blue by turns, `spread` metres to either side, while it is active.
Object& AddFlashingLight(Object& parent, std::string_view model, Vec3 at, float spread);
/// Lets the floor's checks see a stretcher parked at `place`, and test the way to its handle.
void ReserveParking(Floor& floor, const Fixture& fixture, Object& place);

}  // namespace bedside
