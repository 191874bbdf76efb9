/// Rasterises the common letters ahead of need, one in each frame, so that no text's first frame pays for them all.
#pragma once

#include <string_view>

#include "render/ui/glyph_atlas.h"

namespace bedside {

class FontUtility {
 public:
  static constexpr std::string_view kPrecacheFontGlyphsString =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()-_+=~`[]{}|\\:;\"'<>,.?/ ";

  /// Call it once a frame.
  void PrecacheFontGlyphs(GlyphAtlas& font) {
    if (next_ < kPrecacheFontGlyphsString.size()) font.Letter(kPrecacheFontGlyphsString[next_++]);
  }

 private:
  size_t next_ = 0;
};

}  // namespace bedside
