/// The births: the delivery room with its beds, station and porters; the newborn's cot beside its stand; the women's
/// ward bed with the spot where the mother waits for her child; the delivery nurse and the pharmacy worker.
#pragma once

namespace bedside {

struct Catalog;

void RegisterBirths(Catalog& catalog);

}  // namespace bedside
