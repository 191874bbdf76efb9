/// What every floor stands on: the hub, the wallet, the upgrade levels, the HUD, the labels and saving.
#pragma once

namespace bedside {

class Floor;
struct Catalog;

void RegisterFoundation(Catalog& catalog);

/// Comes after all managers and before all fixtures, since it restores the floor as it is created.
void AddSaving(Floor& floor);

}  // namespace bedside
