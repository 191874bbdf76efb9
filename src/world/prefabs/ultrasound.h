/// The child floor's ultrasound room.
#pragma once

namespace bedside {

struct Catalog;

/// `ultrasound_room`: its waiting chairs, its couch and scanner, and the medicine chairs that it sends patients to.
void RegisterUltrasound(Catalog& catalog);

}  // namespace bedside
