/// The second floor's machines.
#pragma once

namespace bedside {

struct Catalog;

/// The prefabs `operation_bandage_machine`, `operation_tools_machine`, `ointment_machine`, `ointment_color_machine_1`
/// and `_2`, `dropper_machine_1` and `_2`, `leg_printer_machine`, `arm_printer_machine`, and the gold printers
/// `arm_gold_printer` and `leg_gold_printer`, each of which names the other as its `pair`. Each is a row of 5.2 x 2.8 m
/// with its pads, or 3.2 m wide without stands.
void RegisterSurgeryMachines(Catalog& catalog);

}  // namespace bedside
