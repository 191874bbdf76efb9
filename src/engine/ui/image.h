/// Pictures: a rounded shape that stays crisp at any size, or a sprite.
#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace bedside::ui {

/// A radius that makes a circle or a capsule.
inline constexpr float kRound = 1000;

/// Lengths are canvas units.
struct Shape {
  float radius = 0;
  float outline = 0;  ///< Inside the rectangle.
  Color outline_color = Color::Hex(0x27304A);
  float dash = 0;     ///< Breaks the outline into dashes this far apart.
  float lip = 0;      ///< A darker band along the bottom, which makes the shape look thick.
  float shadow = 0;   ///< How far a soft shadow drops.
  float tail = 0;     ///< A speech bubble's point, below the rectangle.
  float shading = 0;  ///< How much lighter the top is than the bottom, 0 to 1.
  bool glossy = false;
};

enum class FillMode { Horizontal, Vertical, Radial };

class Image : public Widget {
 public:
  Color color;  ///< Tints a sprite.
  /// Drawn in place of the shape, as large as fits. A symbol takes the shape's outline.
  Sprite sprite;
  Shape shape;
  float fill = 1;  ///< The share that shows: from the left, from the bottom, or clockwise from the top.
  FillMode fill_mode = FillMode::Horizontal;
};

}  // namespace bedside::ui
