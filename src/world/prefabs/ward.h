/// The ward's bed, with its monitor, its treatment, its cleaning and its pile.
#pragma once

namespace bedside {

struct Catalog;

void RegisterWard(Catalog& catalog);

}  // namespace bedside
