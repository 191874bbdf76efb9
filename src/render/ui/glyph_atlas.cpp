/*
 * Renders glyphs with SDL_ttf, trims them to their visible pixels and packs them into two
 * textures: distance fields in one, premultiplied colour in the other. Letter, Symbol and Emoji
 * look in a map first and rasterise only what is new, so a glyph costs its work once until
 * MakeRoom empties the sheets. A glyph that finds no place is remembered as a blank, and the sheet
 * marks itself full; the next MakeRoom then clears textures and maps together, after which it is
 * rasterised again.
 */
#include "render/ui/glyph_atlas.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/ui/rich_text.h"
#include "render/ui/distance_field.h"

namespace bedside {
namespace {

constexpr int kEm = 72;  ///< Pixels in the atlas.
constexpr int kFieldSheetSize = 2048;
constexpr int kEmojiSheetSize = 1024;
constexpr int kEmojiMipLevels = 2;
// Four pixels, which shrink to one on the smallest emoji level, so neighbours stay apart there
// too.
constexpr int kGutter = 1 << kEmojiMipLevels;
constexpr SDL_Color kWhite{255, 255, 255, 255};

struct FontFile {
  const char* path;
  const char* package;
};
constexpr FontFile kMainFont{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"};
constexpr FontFile kFallbackFont{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"};
constexpr FontFile kEmojiFont{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"};
constexpr FontFile kSymbolFont{"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
                               "fonts-material-design-icons-iconfont"};
/// Chinese, Japanese and Korean, where the system has them.
constexpr const char* kOptionalFonts[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                          "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font TryOpen(const char* path) {
  // Null when the file cannot be opened, which Open turns into an exception and the optional fonts
  // simply skip.
  Font font(TTF_OpenFont(path, kEm), TTF_CloseFont);
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

Font Open(const FontFile& file) {
  Font font = TryOpen(file.path);
  if (!font) {
    throw std::runtime_error(fmt::format("The font {} is missing: install the package {}.", file.path, file.package));
  }
  return font;
}

struct FontLibrary {
  FontLibrary() {
    if (TTF_Init() != 0) throw std::runtime_error("Fonts cannot be read: reinstall the package libsdl2-ttf-2.0-0.");
  }
  ~FontLibrary() { TTF_Quit(); }
};

}  // namespace

struct GlyphAtlas::Fonts {
  Fonts() {
    letters.push_back(Open(kMainFont));
    letters.push_back(Open(kFallbackFont));
    for (const char* path : kOptionalFonts) {
      // The order of `letters` is the order of preference: RasteriseLetter takes the first font
      // that has the code.
      if (Font font = TryOpen(path)) letters.push_back(std::move(font));
    }
  }

  // Must stay the first member: it is built before any font is opened and destroyed after the last
  // one is closed, so TTF_Quit finds none still open.
  FontLibrary library;
  std::vector<Font> letters;
  Font symbols = Open(kSymbolFont);
  Font emoji = Open(kEmojiFont);
};

/// A rendered text, and the box round its visible pixels.
struct GlyphAtlas::Ink {
  Ink(TTF_Font* font, const std::string& text)
      : surface(TTF_RenderUTF8_Blended(font, text.c_str(), kWhite), SDL_FreeSurface) {
    // Leaves the width at 0, so blank() holds. Callers check blank() before they touch the surface
    // or its pixels.
    if (!surface) return;
    int right = 0, bottom = 0;
    left = surface->w;
    top = surface->h;
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        if (Raw(x, y) >> 24 == 0) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = y + 1;
      }
    }
    // Without a visible pixel the box is inside out: a surface 40 wide gives 0 - 40 = -40, which
    // blank() counts as empty.
    width = right - left;
    height = bottom - top;
  }

  bool blank() const { return width <= 0; }
  uint32_t Raw(int x, int y) const { return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x]; }
  /// Alpha, red, green and blue from the high byte down, counted from the box's corner.
  uint32_t At(int x, int y) const { return Raw(left + x, top + y); }

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
  int left = 0, top = 0, width = 0, height = 0;
};

GlyphAtlas::Sheet::Sheet(int size, GLenum format) : size(size), format(format) { Clear(); }

void GlyphAtlas::Sheet::Clear() {
  const bool coloured = format == GL_RGBA;
  const int levels = coloured ? kEmojiMipLevels + 1 : 1;
  glBindTexture(GL_TEXTURE_2D, texture.id());
  for (int level = 0; level < levels; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, coloured ? GL_RGBA8 : GL_R8, size >> level, size >> level, 0, format,
                 GL_UNSIGNED_BYTE, nullptr);
  }
  // Without this limit a mipmapped filter would expect levels down to a single pixel, and the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  // Cleared by drawing, which spares a sheet's worth of zeros in main memory and their copy.
  const gl::TargetGuard target_guard;
  const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
  // The scissor limits glClear as well, and would leave undefined pixels outside its box.
  glDisable(GL_SCISSOR_TEST);
  const gl::Framebuffer framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  glClearColor(0, 0, 0, 0);
  for (int level = 0; level < levels; ++level) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), level);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (scissored) glEnable(GL_SCISSOR_TEST);
  gl::SetSampling(coloured ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR);
  x = y = row_height = 0;
  full = false;
}

std::optional<glm::ivec2> GlyphAtlas::Sheet::Place(int width, int height) {
  // Does not mark the sheet full, because clearing it would not make it any wider.
  if (width > size) return std::nullopt;
  // A 100 by 80 glyph at (0, 0) moves `x` to 104; when the row runs out, the next begins at y =
  // 84, below the tallest glyph so far.
  if (x + width > size) {
    x = 0;
    y += std::exchange(row_height, 0) + kGutter;
  }
  if (y + height > size) {
    full = true;
    return std::nullopt;
  }
  const glm::ivec2 corner(x, y);
  x += width + kGutter;
  row_height = std::max(row_height, height);
  return corner;
}

std::optional<Vec4> GlyphAtlas::Sheet::Add(const void* pixels, int width, int height) {
  const std::optional<glm::ivec2> corner = Place(width, height);
  if (!corner) return std::nullopt;
  glBindTexture(GL_TEXTURE_2D, texture.id());
  // Rows are packed without padding, while OpenGL by default expects each to start on a multiple
  // of four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, width, height, format, GL_UNSIGNED_BYTE, pixels);
  // A 256 by 128 glyph at (512, 0) of a 2048 sheet gives (0.25, 0, 0.375, 0.0625). The first row
  // uploaded is the glyph's top, so top is the smaller number.
  return Vec4(*corner, *corner + glm::ivec2(width, height)) / static_cast<float>(size);
}

std::optional<Vec4> GlyphAtlas::Sheet::Add(const Picture& picture, glm::ivec2 used) {
  // Whole multiples of the gutter keep every corner on a pixel of the smallest level, so that each level is made
  // from this picture alone: regenerating the whole sheet's levels costs a software driver a frame or two.
  const std::optional<glm::ivec2> corner = Place(picture.width(), picture.height());
  if (!corner) return std::nullopt;
  glBindTexture(GL_TEXTURE_2D, texture.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  Picture level_picture = picture;
  for (int level = 0; level <= kEmojiMipLevels; ++level, level_picture = level_picture.Halved()) {
    // A picture 40 wide puts the next corner at x = 44, which becomes 22 and then 11 without a
    // remainder.
    const glm::ivec2 at = *corner >> level;
    glTexSubImage2D(GL_TEXTURE_2D, level, at.x, at.y, level_picture.width(), level_picture.height(), format,
                    GL_UNSIGNED_BYTE, level_picture.data());
  }
  // Covers only `used`, so the padding up to a multiple of the gutter does not stretch the quad.
  return Vec4(*corner, *corner + used) / static_cast<float>(size);
}

GlyphAtlas::GlyphAtlas()
    : fonts_(std::make_unique<Fonts>()), fields_(kFieldSheetSize, GL_RED), emoji_(kEmojiSheetSize, GL_RGBA) {}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::MakeRoom() {
  if (!fields_.full && !emoji_.full) return;
  // Both sheets go together, since `letters_` and `pictures_` each hold glyphs of either. Kerning
  // refers to no texture and is kept.
  fields_.Clear();
  emoji_.Clear();
  letters_.clear();
  pictures_.clear();
}

Glyph GlyphAtlas::Letter(char32_t code) {
  const auto [entry, is_new] = letters_.try_emplace(code);
  // The entry stays valid meanwhile: rasterising may add to `pictures_`, but not to `letters_`.
  if (is_new) entry->second = RasteriseLetter(code);
  return entry->second;
}

Glyph GlyphAtlas::RasteriseLetter(char32_t code) {
  constexpr char32_t kFirstPictograph = 0x2300, kVariationSelector = 0xFE0F;
  constexpr float kEmojiAdvance = 1.15f;
  constexpr Vec2 kEmojiCentre{kEmojiAdvance / 2, 0.35f};
  if (code == kVariationSelector) return {};
  // Below the first pictograph the letter fonts win, so a digit stays text even if the emoji font
  // has it too.
  if (code >= kFirstPictograph && TTF_GlyphIsProvided32(fonts_->emoji.get(), code)) {
    Glyph glyph = Emoji(ui::EncodeUtf8(code));
    // Moves the centred picture to stand on the line: at most 1 em wide, it runs from 0.075 to
    // 1.075 of its 1.15 advance. `glyph` is a copy, so the entry in `pictures_` stays centred.
    glyph.low += kEmojiCentre;
    glyph.high += kEmojiCentre;
    glyph.advance = kEmojiAdvance;
    return glyph;
  }

  const auto owner =
      std::ranges::find_if(fonts_->letters, [&](const Font& font) { return TTF_GlyphIsProvided32(font.get(), code); });
  // With no owner, the main font draws its own sign for a missing glyph.
  TTF_Font* font = (owner != fonts_->letters.end() ? *owner : fonts_->letters.front()).get();
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
  TTF_GlyphMetrics32(font, code, &left, &right, &bottom, &top, &advance);
  const Ink ink(font, ui::EncodeUtf8(code));
  // The surface starts at the pen and the font's ascent, unless the glyph reaches beyond them.
  Glyph glyph = AddField(ink, Vec2(std::min(left, 0) + ink.left, std::max(top, TTF_FontAscent(font)) - ink.top));
  // Set after AddField, so that a space, which is blank, still moves the pen.
  glyph.advance = static_cast<float>(advance) / kEm;
  return glyph;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right) {
  // Both codes share one key, the left in the upper half. The new value is 0, which stays if the
  // main font lacks either letter.
  const auto [entry, is_new] = kerning_.try_emplace(uint64_t{left} << 32 | right);
  TTF_Font* font = fonts_->letters.front().get();
  if (is_new && TTF_GlyphIsProvided32(font, left) && TTF_GlyphIsProvided32(font, right)) {
    // Only shaping a pair finds the kerning of a font that keeps it in its layout tables.
    const auto width = [&](const std::string& text) {
      int pixels = 0;
      TTF_SizeUTF8(font, (" " + text + " ").c_str(), &pixels, nullptr);
      return pixels;
    };
    const std::string first = ui::EncodeUtf8(left), second = ui::EncodeUtf8(right);
    // The added spaces cancel out. With spaces of 20 and letters of 50, a pair measuring 136 gives
    // 136 + 40 - 90 - 90 = -4 pixels, or -0.056 em.
    entry->second = static_cast<float>(width(first + second) + width("") - width(first) - width(second)) / kEm;
  }
  return entry->second;
}

Glyph GlyphAtlas::Symbol(const std::string& name) {
  const auto [entry, is_new] = pictures_.try_emplace(name);
  if (is_new) {
    const Ink ink(fonts_->symbols.get(), name);  // The font joins the letters of a name into its picture.
    // Puts the origin in the middle of an em-wide picture: ink at 6, 6 on a surface 72 high has
    // its corner at (-30, 30).
    if (!ink.blank()) entry->second = AddField(ink, Vec2(ink.left - kEm / 2, ink.surface->h / 2 - ink.top));
  }
  return entry->second;
}

Glyph GlyphAtlas::Emoji(const std::string& text) {
  const auto [entry, is_new] = pictures_.try_emplace(text);
  Glyph& glyph = entry->second;
  if (!is_new) return glyph;
  const Ink ink(fonts_->emoji.get(), text);
  if (ink.blank()) return glyph;

  const int width = ink.width + 2, height = ink.height + 2;  // A clear border smooths the quad's edge.
  // Rounds up to the gutter: 37 becomes 40, and 40 stays 40.
  const auto whole = [](int pixels) { return (pixels + kGutter - 1) / kGutter * kGutter; };
  Picture picture(whole(width), whole(height));
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      const uint32_t pixel = ink.At(x, y), alpha = pixel >> 24;
      // Premultiplies, as the blending expects: a channel of 200 at alpha 128 becomes 100. The
      // shifts also reorder the pixel's ARGB into RGBA.
      const auto channel = [&](int shift) { return static_cast<uint8_t>((pixel >> shift & 255) * alpha / 255); };
      picture.At(x + 1, y + 1) = {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
    }
  }
  if (const auto uv = emoji_.Add(picture, {width, height})) {
    // The longer side becomes 1 em: 136 by 128 pixels give half sides of 0.5 and 0.47.
    const Vec2 half = Vec2(width, height) / (2.0f * std::max(width, height));
    glyph = {.low = -half, .high = half, .uv = *uv, .coloured = true};
  }
  return glyph;
}

Glyph GlyphAtlas::AddField(const Ink& ink, Vec2 top_left) {
  if (ink.blank()) return {};
  // 0.22 of 72 is 15.84, so 16 pixels are added on each side, enough for the field to run out
  // before the quad ends.
  const int margin = static_cast<int>(std::ceil(kSpread * kEm));
  const int width = ink.width + 2 * margin, height = ink.height + 2 * margin;
  std::vector<uint8_t> coverage(width * height);
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) coverage[(y + margin) * width + x + margin] = ink.At(x, y) >> 24;
  }
  const auto uv = fields_.Add(DistanceField(coverage, width, kSpread * kEm).data(), width, height);
  if (!uv) return {};
  // From the ink's top left corner to the quad's bottom left, Y up: ink 50 high has a quad 82
  // high, whose bottom lies 66 below that corner.
  const Vec2 low = top_left + Vec2(-margin, margin - height);
  return {.low = low / float{kEm}, .high = (low + Vec2(width, height)) / float{kEm}, .uv = *uv};
}

}  // namespace bedside
