/// The third floor's machines and the cafe's.
#pragma once

namespace bedside {

struct Catalog;

/// The prefabs `therapy_medicine_machine`, `vinyl_machine` with `vinyl_orange_machine`, `vinyl_electronic_machine`,
/// `paint_canvas_machine`, `paint_set_machine`, `prescription_machine` with `prescription_blue_machine` and
/// `prescription_purple_machine`, `sleeping_pill_machine` with `sleeping_green_pill_machine` and
/// `sleeping_yellow_pill_machine`, `coffee_machine`, `juice_machine`, and the 6.4 m wide `donut_machine` and
/// `meal_machine`, with a table for each of their products.
void RegisterTherapyMachines(Catalog& catalog);

}  // namespace bedside
