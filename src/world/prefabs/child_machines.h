/// The children's floor's machines.
#pragma once

namespace bedside {

struct Catalog;

/// The dentist's `tooth_brush_machine` and `tooth_pasta_machine`; `vitamin_machine`, and `vitamin_upgrade_machine`
/// and `vitamin_c_machine` that refine its vitamin; `teddy_bear_machine`, `crystal_pill_machine`, `diaper_machine`,
/// `crystal_pill_upgrade_machine`, and `blanket_upgrade_machine` with its fellows `blanket_c_upgrade_machine` and
/// `blanket_d_upgrade_machine`, one for each dye; `kid_pill_machine`, and `kid_pill_upgrade_machine` and
/// `kid_pill2_upgrade_machine` for its two flavours; `sewing_machine`,
/// `milk_bottle_machine` and `letter_cube_machine`. Each is a row of stands, machine and table, as on the first floor.
/// And `newborn_stand`, the table beside a mother's bed on which her baby is laid.
void RegisterChildMachines(Catalog& catalog);

}  // namespace bedside
