/// The layout of the list of floors, and of its button on the HUD.
#pragma once

#include <vector>

#include "game/economy/elevator_panel.h"

namespace bedside {

class Hud;

ElevatorPanel& AddElevatorScreen(const std::vector<FloorData>& floors, int currentFloor, OfflineManager& offline);
/// Inactive until the elevator comes into use.
ActivateElevatorUIButton& AddElevatorButton(Hud& hud, ElevatorPanel& panel);

}  // namespace bedside
