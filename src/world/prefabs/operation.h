/// The operation room: its table with the bed that porters bring patients to, its preparation and station; the
/// after-operation bed; and the surgeon.
#pragma once

namespace bedside {

struct Catalog;

void RegisterOperation(Catalog& catalog);

}  // namespace bedside
