/// The game's fonts, rasterised on demand: letters and symbols as distance fields, emoji in colour.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "render/gl.h"
#include "render/picture.h"

namespace bedside {

/// Lengths are in ems, Y up. A letter's origin is on its baseline; that of a symbol or an emoji is its centre.
struct Glyph {
  Vec2 low{0}, high{0};  ///< The corners of its quad; equal for a blank.
  Vec4 uv{0};            ///< Left, top, right, bottom.
  float advance = 0;
  bool coloured = false;  ///< Lies in the emoji texture.
};

class GlyphAtlas {
 public:
  /// Ems from a glyph's edge to where its field runs out, which limits outlines.
  static constexpr float kSpread = 0.22f;

  /// Throws std::runtime_error, naming the package to install, when a font is missing.
  GlyphAtlas();
  ~GlyphAtlas();

  /// From the first font that has it: the game's own, those for other scripts, or emoji.
  Glyph Letter(char32_t code);
  float Kerning(char32_t left, char32_t right);
  /// A picture of the icon font, by its name there.
  Glyph Symbol(const std::string& name);
  Glyph Emoji(const std::string& text);

  /// Starts afresh if a texture has filled up. Call it between frames: earlier glyphs are void after it.
  void MakeRoom();

  GLuint field_texture() const { return fields_.texture.id(); }
  GLuint emoji_texture() const { return emoji_.texture.id(); }

 private:
  struct Fonts;

  /// A texture that is filled row by row.
  struct Sheet {
    Sheet(int size, GLenum format);
    void Clear();
    /// Where the pixels went, or nothing if the sheet is full.
    std::optional<Vec4> Add(const void* pixels, int width, int height);
    /// The same for a coloured sheet, which keeps the smaller levels of what it holds. Only the top left `used`
    /// pixels of the picture count; its sides are whole multiples of the gutter.
    std::optional<Vec4> Add(const Picture& picture, glm::ivec2 used);
    /// The corner for what is that big, if it still fits.
    std::optional<glm::ivec2> Place(int width, int height);

    gl::Texture texture;
    int size;
    GLenum format;
    int x = 0, y = 0, row_height = 0;
    bool full = false;
  };

  struct Ink;
  Glyph RasteriseLetter(char32_t code);
  /// `top_left` is the ink's corner, in pixels from the glyph's origin.
  Glyph AddField(const Ink& ink, Vec2 top_left);

  std::unique_ptr<Fonts> fonts_;
  Sheet fields_;
  Sheet emoji_;
  std::unordered_map<char32_t, Glyph> letters_;
  std::unordered_map<uint64_t, float> kerning_;
  std::unordered_map<std::string, Glyph> pictures_;
};

}  // namespace bedside
