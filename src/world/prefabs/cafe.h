/// The coffee corner and the eatery: their seats and tables, their counters, the eatery's locked door, the waitress
/// and the chef.
#pragma once

namespace bedside {

struct Catalog;

void RegisterCafe(Catalog& catalog);

}  // namespace bedside
