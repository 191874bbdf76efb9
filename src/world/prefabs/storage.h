/// The furniture that items are taken from and put into, and the floor's pools of items and bills.
#pragma once

#include "game/items/medicine_type.h"

namespace bedside {

class Floor;
class MedicinePickUpPosition;
class Object;
struct Catalog;
struct Fixture;

/// Builds a self-refilling stand at `root`, 1.4 m wide, whose pad reaches 1.75 m along its +Z.
MedicinePickUpPosition& AddStand(Floor& floor, const Fixture& fixture, Object& root, MedicineType item);

/// The prefabs `stand`, `shelf`, `supply_box`, `desk`, `bin` and `loose_bills`.
void RegisterStorage(Catalog& catalog);

}  // namespace bedside
