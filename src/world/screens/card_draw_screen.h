/// The layout of the upgrade draw, and of the player's level on the HUD.
#pragma once

namespace bedside {

class GambleController;
class Hud;
class PlayerLevelProgressionBar;

GambleController& AddCardDrawScreen();
/// With the icons that fly into it.
PlayerLevelProgressionBar& AddPlayerLevelDial(Hud& hud);

}  // namespace bedside
