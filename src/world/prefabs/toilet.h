/// A toilet cubicle with its curtain, its roll and its pile.
#pragma once

namespace bedside {

struct Catalog;

void RegisterToilet(Catalog& catalog);

}  // namespace bedside
