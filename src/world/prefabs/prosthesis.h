/// The prosthesis room: the fitting bench with its measuring arch, the doctor's pad and the room's pile; its chairs are
/// fixtures of their own.
#pragma once

namespace bedside {

struct Catalog;

void RegisterProsthesis(Catalog& catalog);

}  // namespace bedside
