/// The emergency-call event, rush hour and the `siren`.
#pragma once

namespace bedside {

struct Catalog;

void RegisterSiren(Catalog& catalog);

}  // namespace bedside
