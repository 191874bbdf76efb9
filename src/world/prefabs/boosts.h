/// The scooter, the roller skates and the magnet: their manager, their spots, and how the doctor wears them.
#pragma once

namespace bedside {

struct Catalog;
class PlayerController;

void RegisterBoosts(Catalog& catalog);
/// He must have his body already.
void AddBoosts(PlayerController& doctor);

}  // namespace bedside
