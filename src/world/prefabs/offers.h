/// The timed offers with their side buttons, and the ads that they switch off: the warning and the `billboard`.
#pragma once

namespace bedside {

struct Catalog;

void RegisterOffers(Catalog& catalog);

}  // namespace bedside
