/// What joins the floors: their offline earnings, the list of floors and the `elevator`.
#pragma once

namespace bedside {

struct Catalog;

void RegisterElevator(Catalog& catalog);

}  // namespace bedside
