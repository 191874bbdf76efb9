/*
 * Places letters in three stages: look up their glyphs, break them into lines at their full size,
 * then scale and align the result about the widget's centre. BreakLines overwrites every letter's
 * pen and line, so it can be run again with another limit, and the last run is the one that
 * counts. Shrinking is done by widening the limit, not by changing the letters, until the end of
 * SetText.
 */
#include "render/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace bedside {
namespace {

constexpr float kLineHeight = 1.2f;  ///< Ems.
constexpr float kTracking = 0.02f;   ///< Ems; makes up for the weight that drawing adds.

struct Line {
  float width = 0;
  float size = 0;  ///< Of its largest letter.
};

/// Gives each letter its line and its place along it; a line is broken at its last space before `limit`.
std::vector<Line> BreakLines(std::vector<SetLetter>& letters, float limit, GlyphAtlas& atlas) {
  int line = 0;
  float x = 0;
  size_t word = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    SetLetter& set = letters[i];
    const char32_t code = set.letter.code;
    // `x` is 0 for the first letter, so `letters[i - 1]` exists whenever this is reached.
    if (x > 0) x += atlas.Kerning(letters[i - 1].letter.code, code) * set.letter.size;
    set.pen.x = x;
    set.line = line;
    x += (set.glyph.advance + kTracking) * set.letter.size;
    if (code == '\n') {
      x = 0;
      ++line;
    }
    if (code == ' ' || code == '\n') {
      word = i + 1;
    } else if (const float start = letters[word].pen.x; x > limit && start > 0) {
      ++line;
      // With a limit of 100, a word that starts at 80 and reaches 110 moves down whole, and `x`
      // goes on from 30. A word already at the start of its line is left to stick out.
      x -= start;
      for (size_t moved = word; moved <= i; ++moved) {
        letters[moved].pen.x -= start;
        letters[moved].line = line;
      }
    }
  }

  std::vector<Line> lines(line + 1);
  for (const SetLetter& set : letters) {
    Line& own = lines[set.line];
    own.size = std::max(own.size, set.letter.size);
    // Spaces at a line's end do not count, or they would push centred and right-aligned text to
    // the left.
    if (set.letter.code > ' ') own.width = set.pen.x + set.glyph.advance * set.letter.size;
  }
  return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
  Vec2 extent(0);
  for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.size * kLineHeight};
  return extent;
}

/// Breaks the lines as narrow as their number allows, so that the last one is not left with a word on its own.
std::vector<Line> BreakEvenly(std::vector<SetLetter>& letters, float limit, GlyphAtlas& atlas) {
  constexpr int kTries = 8;
  std::vector<Line> lines = BreakLines(letters, limit, atlas);
  if (lines.size() < 2) return lines;
  // `fits` always keeps the number of lines, while `low` is raised after each failure.
  float fits = limit, low = limit / 2;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const float middle = (low + fits) / 2;
    if (BreakLines(letters, middle, atlas).size() == lines.size()) {
      fits = middle;
    } else {
      low = middle;
    }
  }
  // The last try may have failed and left its breaks in `letters`.
  return BreakLines(letters, fits, atlas);
}

}  // namespace

std::vector<SetLetter> SetText(const ui::Text& text, GlyphAtlas& atlas) {
  constexpr float kShrinkStep = 0.93f, kSmallestWrappedScale = 0.3f;
  const Vec2 room = text.size() - Vec2(2 * text.style.outline * text.style.size, 0);
  if (room.x <= 0 || room.y <= 0) return {};

  std::vector<SetLetter> letters;
  for (ui::StyledLetter& letter : ui::ParseRichText(text.text, text.style.size, text.color)) {
    Glyph glyph;
    if (letter.picture) {
      glyph.advance = kInlinePictureSize;
    } else if (letter.code != '\n') {
      glyph = atlas.Letter(letter.code);
    }
    letters.push_back({.letter = std::move(letter), .glyph = glyph});
  }

  float scale = 1;
  std::vector<Line> lines = BreakLines(letters, text.style.wrap ? room.x : INFINITY, atlas);
  while (text.style.wrap && Extent(lines).y * scale > room.y && scale > kSmallestWrappedScale) {
    scale *= kShrinkStep;
    // At scale 0.93 a room of 100 takes lines of 107.5.
    lines = BreakLines(letters, room.x / scale, atlas);
  }
  if (text.style.wrap) lines = BreakEvenly(letters, room.x / scale, atlas);
  const Vec2 extent = Extent(lines);
  if (extent.x <= 0) return {};
  // Also shrinks what breaking could not fit: unwrapped text and overlong words.
  scale = std::min({scale, room.x / extent.x, room.y / extent.y});

  const float side = text.style.align == ui::Align::Left ? 0 : text.style.align == ui::Align::Right ? 1 : 0.5f;
  std::vector<Vec2> starts;
  float top = extent.y / 2;
  for (const Line& line : lines) {
    // In a room of 100, a line of 40 starts at -50, -20 or 10 for left, centre or right.
    starts.emplace_back((side - 0.5f) * room.x / scale - side * line.width,
                        top - (kLineHeight / 2 + kCapitalMiddle) * line.size);
    top -= kLineHeight * line.size;
  }
  for (SetLetter& set : letters) {
    set.pen = (starts[set.line] + set.pen) * scale;
    set.letter.size *= scale;
  }
  return letters;
}

}  // namespace bedside
