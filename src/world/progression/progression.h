/// A floor's `levels`, the star bar and the help button.
#pragma once

namespace bedside {

struct Catalog;

void RegisterProgression(Catalog& catalog);

}  // namespace bedside
