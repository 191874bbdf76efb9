/// Sets a text widget's letters: breaks lines, aligns them, and shrinks the whole until it fits its rectangle.
#pragma once

#include <vector>

#include "engine/ui/rich_text.h"
#include "render/ui/glyph_atlas.h"

namespace bedside {

namespace ui {
class Text;
}

/// A letter, or a picture that stands among the letters, in the widget's own units.
struct SetLetter {
  ui::StyledLetter letter;
  Glyph glyph;
  Vec2 pen{0};  ///< On the baseline, at its left.
  int line = 0;
};

/// Ems from the baseline to the middle of a capital.
inline constexpr float kCapitalMiddle = 0.35f;
/// Ems that a picture takes up in a line.
inline constexpr float kInlinePictureSize = 1.4f;

std::vector<SetLetter> SetText(const ui::Text& text, GlyphAtlas& atlas);

}  // namespace bedside
