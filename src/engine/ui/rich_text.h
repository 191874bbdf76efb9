/// Reads the tags in a text: <size=18> or <size=80%>, <color=#RRGGBB>, their closing tags, and the inline pictures
/// <model=name> and <symbol=name>. Anything else between angle brackets is plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace bedside::ui {

struct StyledLetter {
  char32_t code = 0;
  float size = 0;
  Color color;
  Sprite picture = {};  ///< Stands in place of the letter.
};

/// Bytes that are not UTF-8 become the replacement character.
std::vector<StyledLetter> ParseRichText(std::string_view text, float size, Color color);
std::string EncodeUtf8(char32_t code);

}  // namespace bedside::ui
