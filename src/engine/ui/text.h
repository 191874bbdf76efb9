/// Outlined text. It shrinks until it fits its rectangle, so it is never clipped.
#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace bedside::ui {

enum class Align { Left, Center, Right };

struct TextStyle {
  float size = 24;    ///< The largest it is drawn, in canvas units.
  float outline = 0;  ///< A share of the size, up to 0.16.
  Color outline_color = Color::Hex(0x27304A);
  Align align = Align::Center;
  bool wrap = false;
};

class Text final : public Widget {
 public:
  /// UTF-8, with the tags of rich_text.h: "<size=18>small</size> <color=#FF6B6B>red</color> <model=item_pill> x2".
  std::string text;
  Color color;
  TextStyle style;
};

}  // namespace bedside::ui
