/// The child floor's family rooms, and the children that come to them.
#pragma once

namespace bedside {

struct Catalog;

void RegisterChildRooms(Catalog& catalog);

}  // namespace bedside
