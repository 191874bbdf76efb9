/// The x-ray room: the machine with its table, pad and screen; its chairs are fixtures of their own.
#pragma once

namespace bedside {

struct Catalog;

void RegisterXray(Catalog& catalog);

}  // namespace bedside
