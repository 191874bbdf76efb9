/*
 * Draws text as filled rectangles from stb_easy_font on a white strip, then lays the strip over
 * the picture's bottom rows.
 */
#include "render/caption.h"

#include <stb/stb_easy_font.h>

namespace bedside {

void WriteCaption(Picture& picture, std::string text) {
  constexpr int kLineHeight = 14;
  constexpr int kMostCornersInALetter = 64;
  struct Corner {
    float x, y, z;
    uint32_t color;
  };
  std::vector<Corner> corners(text.size() * kMostCornersInALetter);
  const int strokes = stb_easy_font_print(4, 3, text.data(), nullptr, corners.data(), corners.size() * sizeof(Corner));
  Picture strip(picture.width(), kLineHeight, {255, 255, 255, 255});
  for (int i = 0; i < strokes; ++i) {
    // Each stroke is a quad of four corners, so corners 0 and 2 lie opposite and span its
    // rectangle.
    const Corner &from = corners[4 * i], &to = corners[4 * i + 2];
    strip.Overlay(Picture(to.x - from.x, to.y - from.y, {0x27, 0x30, 0x4A, 255}), from.x, from.y);
  }
  picture.Overlay(strip, 0, picture.height() - kLineHeight);
}

}  // namespace bedside
