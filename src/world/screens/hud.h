/// The HUD: its canvas, the counters and the settings button, and the places where other features put their buttons.
#pragma once

#include "engine/ui/theme.h"

namespace bedside {

class Floor;

/// Found with `floor.The<Hud>()`. The top centre is the star bar's, and the lower half is the thumb's.
class Hud : public Component {
 public:
  /// The room right of the settings button, for the player's level.
  static inline const ui::Placement kPlayerLevel = ui::TopLeft({78, 14}, {60, 60});
  static inline const ui::Placement kStarBar = ui::Top({0, 25}, {196, 38});
  // Down the middle, clear of the side buttons even where those take two columns.
  static inline const ui::Placement kTask = ui::Top({4, 79}, {200, 97});
  static inline const ui::Placement kDeveloperTools = ui::Top({-2, 180}, {188, 298});

  ui::Canvas* canvas = nullptr;
  ui::Canvas* flyingIcons = nullptr;  ///< Over the panels.
  // Columns of side buttons, down the two edges.
  ui::Layout* left = nullptr;
  ui::Layout* right = nullptr;

  /// The side buttons keep labels out from under each of them, and not from the whole of their columns: a column
  /// that wraps into a second one leaves a free corner below the shorter one. Buttons may be added at any time.
  void OnFrame() override;
};

void AddHud(Floor& floor);

}  // namespace bedside
