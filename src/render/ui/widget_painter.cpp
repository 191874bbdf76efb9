/*
 * Adds the quads for one image or text widget to a shared batch, in the order in which they should
 * cover each other. A shape is built from boxes: shadow, body, then gloss. A sprite or a letter
 * first becomes a stamp, which holds its atlas rectangle, source, place, size and colour, and its
 * outline goes in before the stamp itself. Sizes stay in the widget's own units until the batch
 * gets them together with the widget's clip matrix. Colours pass through one last step for greying
 * and opacity, except the gloss, which applies the opacity itself.
 */
#include "render/ui/widget_painter.h"

#include "render/icon_atlas.h"
#include "render/ui/text_layout.h"

namespace bedside {
namespace {

using Source = QuadPaint::Source;

constexpr Color kShadow = Color::Hex(0x1B2550, 0.3f);
constexpr float kExtraWeight = 0.022f;      ///< Ems added round every letter, which makes the type chunky.
constexpr float kOutlineDrop = 0.6f;        ///< How far an outline hangs below its letter, in outline widths.
constexpr float kInlineSymbolSize = 1.15f;  ///< Ems; a symbol fills its square more than an icon does.

/// Lightens towards white, or darkens towards a cool shade.
Color Shaded(Color color, float amount) {
  // The target takes the colour's own alpha, so shading never changes how opaque something is.
  constexpr Color kShade = Color::Hex(0x3A55A8);
  return Lerp(color, (amount > 0 ? Color{} : kShade).WithAlpha(color.a), std::abs(amount));
}

}  // namespace

void WidgetPainter::Paint() {
  if (const auto* image = dynamic_cast<const ui::Image*>(placed_.widget)) {
    // An empty fill adds nothing at all, not even a shadow or an outline.
    if (image->fill > 0) image->sprite ? PaintSprite(*image) : PaintShape(*image);
  } else if (const auto* text = dynamic_cast<const ui::Text*>(placed_.widget)) {
    PaintText(*text);
  }
}

void WidgetPainter::PaintShape(const ui::Image& image) {
  const ui::Shape& shape = image.shape;
  Vec2 half = image.size() / 2.0f, centre(0);
  if (image.fill_mode != ui::FillMode::Radial) {
    // The filled part is a whole shape of its own, so a bar keeps its round ends and starts as a dot.
    const int along = image.fill_mode == ui::FillMode::Horizontal ? 0 : 1, across = 1 - along;
    // For a bar of 100 by 20 with radius 10 and fill 0.1, the filled half length is 5 and the
    // centre moves to -45. The half height then shrinks by 10 - 5 to 5, which leaves a dot of
    // radius 5 at the left end. From a filled half length of 10 on, the bar has its full height.
    const float radius = std::min({shape.radius, half.x, half.y}), filled = half[along] * Clamp01(image.fill);
    centre[along] = filled - half[along];
    half[along] = filled;
    half[across] -= std::max(radius - filled, 0.0f);
  }

  QuadPaint paint;
  paint.half_size = half;
  paint.radius = std::min({shape.radius, half.x, half.y});
  paint.tail = shape.tail;
  paint.sweep = image.fill_mode == ui::FillMode::Radial ? image.fill : 1;
  if (shape.shadow > 0) {
    // Copied before the colours, outline, lip and dash are set, so the shadow has only the outer
    // form, the tail and the sweep.
    QuadPaint shadow = paint;
    shadow.top = shadow.bottom = Shown(kShadow.WithAlpha(kShadow.a * image.color.a));
    shadow.blur = shape.shadow * 1.2f;
    PaintBox(centre - Vec2(0, shape.shadow), shadow);
  }

  // The bottom darkens by half of what the top lightens: shading of 0.2 goes 20% towards white
  // above and 10% towards the shade below.
  paint.top = Shown(Shaded(image.color, shape.shading));
  paint.bottom = Shown(Shaded(image.color, -shape.shading / 2));
  paint.edge = Shown(shape.outline_color);
  paint.outline = shape.outline;
  paint.lip = shape.lip;
  paint.dash = shape.dash;
  PaintBox(centre, paint);

  if (shape.glossy) {
    const float inset = shape.outline + 2;
    QuadPaint gloss;
    // The gloss lies against the inner top edge. With a half height of 20, an outline of 2 and a
    // lip of 4, the inset is 4 and the gloss is (20 - 4 - 2) * 0.45 = 6.3 in half height, so it
    // reaches from 3.4 to 16 above the centre. In a shape too small for it the size turns negative
    // and PaintBox skips it.
    gloss.half_size = {half.x - inset - paint.radius * 0.15f, (half.y - inset - shape.lip / 2) * 0.45f};
    // Nearly round ends curve away sooner, so the gloss has to be narrower there.
    if (paint.radius >= half.y * 0.9f) gloss.half_size.x -= paint.radius * 0.2f;
    gloss.radius = std::min({std::max(paint.radius - inset, 0.0f), gloss.half_size.x, gloss.half_size.y});
    gloss.top = Color{}.WithAlpha(0.38f * placed_.alpha * image.color.a);
    gloss.bottom = Color{}.WithAlpha(0.04f * placed_.alpha * image.color.a);
    PaintBox(centre + Vec2(0, half.y - inset - gloss.half_size.y), gloss);
  }
}

void WidgetPainter::PaintBox(Vec2 centre, const QuadPaint& paint) {
  if (paint.half_size.x <= 0 || paint.half_size.y <= 0) return;
  const Vec2 reach = paint.half_size + paint.blur + 1.5f;  // Room for the soft edge.
  // The tail hangs below the box, so only the lower corner is moved out to make room for it.
  batch_.Add(placed_.to_clip, centre, -reach - Vec2(0, paint.tail), reach, paint);
}

void WidgetPainter::PaintSprite(const ui::Image& image) {
  // The shorter side counts: a sprite stays square and centred in a wide or tall widget.
  const float size = std::min(image.size().x, image.size().y);
  if (size <= 0) return;
  Stamp stamp = StampOf(image.sprite, Vec2(0), size, image.color);
  const bool radial = image.fill_mode == ui::FillMode::Radial;
  if (!radial && image.fill < 1) {
    Glyph& glyph = stamp.glyph;
    if (image.fill_mode == ui::FillMode::Horizontal) {
      // The rectangle and its atlas coordinates are cut by the same share, so the picture is
      // cropped and not squeezed. At fill 0.25, an edge going from -0.5 to 0.5 stops at -0.25.
      glyph.high.x = Lerp(glyph.low.x, glyph.high.x, image.fill);
      glyph.uv.z = Lerp(glyph.uv.x, glyph.uv.z, image.fill);
    } else {
      glyph.high.y = Lerp(glyph.low.y, glyph.high.y, image.fill);
      // `uv.y` belongs to the upper edge and `uv.w` to the lower one, so the picture fills from
      // the bottom up.
      glyph.uv.y = Lerp(glyph.uv.w, glyph.uv.y, image.fill);
    }
  }
  const float weight = stamp.source == Source::Field ? kExtraWeight : 0;
  // Outlines of shapes are in widget units but PaintOutline wants ems: 3 units on a sprite of 60
  // are 0.05.
  PaintOutline(stamp, image.shape.outline / size, image.shape.outline_color);
  PaintStamp(stamp, weight, radial ? image.fill : 1);
}

void WidgetPainter::PaintText(const ui::Text& text) {
  std::vector<Stamp> stamps;
  for (const SetLetter& set : SetText(text, glyphs_)) {
    const ui::StyledLetter& letter = set.letter;
    Stamp stamp{set.glyph, set.glyph.coloured ? Source::Emoji : Source::Field, set.pen, letter.size, letter.color};
    if (letter.picture) {
      const Vec2 centre = set.pen + Vec2(kInlinePictureSize / 2, kCapitalMiddle) * letter.size;
      const float ems = letter.picture.kind == ui::Sprite::Kind::Symbol ? kInlineSymbolSize : kInlinePictureSize;
      stamp = StampOf(letter.picture, centre, ems * letter.size, letter.color);
    }
    // Emoji and icons bring their own colours, so of the letter's colour only the opacity is used.
    if (stamp.source != Source::Field) stamp.color = Color{}.WithAlpha(letter.color.a);
    stamps.push_back(stamp);
  }
  // All outlines first, so that none covers a neighbouring letter.
  for (const Stamp& stamp : stamps) {
    PaintOutline(stamp, text.style.outline, text.style.outline_color);
    if (stamp.source == Source::Icon) PaintSilhouette(stamp, text.style.outline / 2, text.style.outline_color);
  }
  for (const Stamp& stamp : stamps) PaintStamp(stamp, kExtraWeight);
}

WidgetPainter::Stamp WidgetPainter::StampOf(const ui::Sprite& sprite, Vec2 centre, float size, Color color) {
  if (sprite.kind == ui::Sprite::Kind::Symbol) return {glyphs_.Symbol(sprite.name), Source::Field, centre, size, color};
  if (sprite.kind == ui::Sprite::Kind::Emoji) return {glyphs_.Emoji(sprite.name), Source::Emoji, centre, size, color};
  Glyph glyph;
  constexpr float kLargestSmallIcon = 150;
  // `size` is the size before the clip matrix is applied, so the scale of the canvas has no say in
  // this choice.
  const std::optional<Vec4> uv = size > kLargestSmallIcon ? icons_.FindLarge(sprite.name) : icons_.Find(sprite.name);
  if (uv) glyph = {.low = Vec2(-0.5f), .high = Vec2(0.5f), .uv = *uv};
  return {glyph, Source::Icon, centre, size, color};
}

void WidgetPainter::PaintOutline(Stamp stamp, float spread, Color color) {
  if (spread <= 0 || stamp.source != Source::Field) return;
  // The outline fades along with the letter it belongs to.
  stamp.color = color.WithAlpha(color.a * stamp.color.a);
  PaintStamp(stamp, kExtraWeight + spread);
  // The second copy hangs lower and thickens the underside. With a spread of 0.1 and an em of 40
  // it sits 0.6 * 0.1 * 40 = 2.4 units down.
  stamp.origin.y -= kOutlineDrop * spread * stamp.em;
  PaintStamp(stamp, kExtraWeight + spread);
}

void WidgetPainter::PaintSilhouette(Stamp stamp, float spread, Color color) {
  constexpr int kCopies = 8;
  if (spread <= 0) return;
  const Vec2 centre = stamp.origin;
  stamp.color = color.WithAlpha(color.a * stamp.color.a);
  for (int i = 0; i < kCopies; ++i) {
    const float angle = 2 * kPi * i / kCopies;
    // The ring is shifted down by 0.3 of the spread, so it reaches 1.3 spreads below the icon and
    // 0.7 above, much like the hanging outline of a letter.
    stamp.origin = centre + Vec2(std::cos(angle), std::sin(angle) - kOutlineDrop / 2) * spread * stamp.em;
    PaintStamp(stamp);
  }
}

void WidgetPainter::PaintStamp(const Stamp& stamp, float spread, float sweep) {
  constexpr float kLowestThreshold = 0.1f;
  if (stamp.glyph.low.x == stamp.glyph.high.x) return;
  QuadPaint paint;
  paint.source = stamp.source;
  paint.top = paint.bottom = Shown(stamp.color);
  paint.sweep = sweep;
  paint.uv = stamp.glyph.uv;
  // A threshold of 0.5 is the glyph's own edge, and a lower one moves the edge outwards. The floor
  // of 0.1 is reached at 0.8 of `kSpread`; a wider spread than that looks no wider.
  paint.threshold = std::max(0.5f - 0.5f * spread / GlyphAtlas::kSpread, kLowestThreshold);
  paint.field_span = 2 * GlyphAtlas::kSpread * stamp.em;
  batch_.Add(placed_.to_clip, stamp.origin, stamp.glyph.low * stamp.em, stamp.glyph.high * stamp.em, paint);
}

// Applies the widget's opacity, so a colour must pass through here once only: twice at an opacity
// of 0.5 would leave 0.25.
Color WidgetPainter::Shown(Color color) const {
  if (placed_.greyed) {
    // The weights add up to 1, so white lands on the pale end of the grey range and black on the
    // dark end.
    const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    color = Lerp(Color::Hex(0x353D57), Color::Hex(0xF1F4FA), light).WithAlpha(color.a);
  }
  return color.WithAlpha(color.a * placed_.alpha);
}

}  // namespace bedside
