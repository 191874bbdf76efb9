/// The developer's card, which opens from a side button. The game plays on around it.
#pragma once

namespace bedside {

struct Catalog;

void RegisterDebugScreen(Catalog& catalog);

}  // namespace bedside
