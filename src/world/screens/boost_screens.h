/// The layouts of the boosts' two panels and of their buttons on the HUD.
#pragma once

namespace bedside {

class Hud;
class SpetcialUpgradesManager;

/// The manager must have its table already.
void AddBoostScreens(SpetcialUpgradesManager& manager, Hud& hud);

}  // namespace bedside
