/// The first floor's eight machines.
#pragma once

namespace bedside {

struct Catalog;

/// The prefabs `pill_machine`, `syrup_machine`, `bandage_machine` and `syringe_machine`, 5.4 x 2.8 m with their pads,
/// and `pill_upgrade_machine` and its three fellows, 3.2 x 2.8 m.
void RegisterWardMachines(Catalog& catalog);

}  // namespace bedside
