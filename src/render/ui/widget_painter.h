/// Turns one widget into quads.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "render/ui/glyph_atlas.h"
#include "render/ui/quad_batch.h"

namespace bedside {

class IconAtlas;

class WidgetPainter {
 public:
  WidgetPainter(const ui::PlacedWidget& placed, QuadBatch& batch, GlyphAtlas& glyphs, IconAtlas& icons)
      : placed_(placed), batch_(batch), glyphs_(glyphs), icons_(icons) {}

  void Paint();

 private:
  /// A glyph or an icon, ready to be painted.
  struct Stamp {
    Glyph glyph;
    QuadPaint::Source source;
    Vec2 origin;
    float em;
    Color color;
  };

  void PaintShape(const ui::Image& image);
  void PaintSprite(const ui::Image& image);
  void PaintText(const ui::Text& text);

  Stamp StampOf(const ui::Sprite& sprite, Vec2 centre, float size, Color color);
  /// `spread` is in ems beyond the glyph's own edge.
  void PaintStamp(const Stamp& stamp, float spread = 0, float sweep = 1);
  void PaintOutline(Stamp stamp, float spread, Color color);
  /// An outline for an icon, which has no distance field: dark copies in a ring behind it.
  void PaintSilhouette(Stamp stamp, float spread, Color color);
  void PaintBox(Vec2 centre, const QuadPaint& paint);
  /// With the widget's opacity, and grey if it is in a disabled button.
  Color Shown(Color color) const;

  const ui::PlacedWidget& placed_;
  QuadBatch& batch_;
  GlyphAtlas& glyphs_;
  IconAtlas& icons_;
};

}  // namespace bedside
