/// The furniture that items are taken from and put into, and the floor's pools of items and bills.
#pragma once

#include "game/foundation/medicine_type.h"

namespace bedside {

class Floor;
class MedicinePickUpPosition;
class Object;
struct Catalog;
struct Fixture;

enum class StandSize { Wide, Narrow };

/// Builds a self-refilling stand at `root`: 1.4 m wide, with a pad that reaches 1.75 m along its +Z, or 1 m wide with
/// a machine's pad.
MedicinePickUpPosition& AddStand(Floor& floor, const Fixture& fixture, Object& root, MedicineType item,
                                 StandSize size = StandSize::Wide);

/// The prefabs `stand`, `shelf`, `supply_box`, `desk`, `bin` and `loose_bills`.
void RegisterStorage(Catalog& catalog);

}  // namespace bedside
