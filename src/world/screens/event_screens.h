/// The layouts of the emergency-call event and of rush hour.
#pragma once

namespace bedside {

class Hud;
class RushHourWorldPanel;

/// The popup and its side button, the pack's panel, and the HUD's countdown of an ad's buff.
void AddEventScreens(Hud& hud);
RushHourWorldPanel& AddRushHourWorldPanel();

}  // namespace bedside
