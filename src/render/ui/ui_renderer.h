/// Draws every canvas: a call for the labels on the floor, one for their prices, one for the bubbles, and one for all
/// screens (a list that clips adds two).
#pragma once

#include <optional>
#include <vector>

#include "render/frame_stats.h"
#include "render/ui/font_utility.h"
#include "render/ui/glyph_atlas.h"
#include "render/ui/quad_batch.h"

namespace bedside {

class Camera;
class IconAtlas;

namespace ui {
struct PlacedWidget;
class Widget;
}  // namespace ui

/// Both calls draw into the bound target and its viewport.
class UiRenderer {
 public:
  /// Throws std::runtime_error, with a sentence that says what to do, when a font is missing.
  explicit UiRenderer(IconAtlas& icons) : icons_(icons) {}

  /// Wants the scene's depth buffer, so that people stand on the floor's labels; their prices are drawn over them.
  void DrawWorld(const Camera& camera, FrameStats& stats);
  void DrawScreen(FrameStats& stats);

 private:
  /// A price on a plate, or part of one.
  static bool IsRead(const ui::Widget& widget);
  void Draw(const std::vector<ui::PlacedWidget>& widgets, bool behind_things, FrameStats& stats);
  void Flush(const std::optional<Vec4>& window, bool behind_things, FrameStats& stats);

  IconAtlas& icons_;
  GlyphAtlas glyphs_;
  FontUtility precache_;
  QuadBatch batch_;
};

}  // namespace bedside
