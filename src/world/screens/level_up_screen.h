/// The level-up panel's layout.
#pragma once

namespace bedside {

class LevelUpPanel;

LevelUpPanel& AddLevelUpScreen(bool hasFloorAbove);

}  // namespace bedside
