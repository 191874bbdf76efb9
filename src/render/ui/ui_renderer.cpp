/*
 * Draws the placed widgets of each space in order, gathering their quads in one batch that is
 * flushed whenever the clipping window changes. Floor widgets are split in two, so that prices are
 * drawn without a depth test after the plates, and billboards follow them.
 */
#include "render/ui/ui_renderer.h"

#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "render/icon_atlas.h"
#include "render/ui/widget_painter.h"

namespace bedside {

void UiRenderer::DrawWorld(const Camera& camera, FrameStats& stats) {
  // What is read of a plate, its price, is drawn over whatever stands between it and the camera: a machine, a wall.
  std::vector<ui::PlacedWidget> plates, prices;
  for (ui::PlacedWidget& placed : ui::PlaceWidgets(ui::Space::Floor, &camera)) {
    (IsRead(*placed.widget) ? prices : plates).push_back(std::move(placed));
  }
  Draw(plates, true, stats);
  Draw(prices, false, stats);
  Draw(ui::PlaceWidgets(ui::Space::Billboard, &camera), false, stats);
}

bool UiRenderer::IsRead(const ui::Widget& widget) {
  // Climbs from the widget up to its canvas, whose own object is not looked at.
  for (const Object* object = &widget.object(); object && !object->Get<ui::Canvas>(); object = object->Parent()) {
    if (const ui::Widget* above = object->Get<ui::Widget>(); above && above->slides_into_view) return true;
  }
  return false;
}

void UiRenderer::DrawScreen(FrameStats& stats) {
  // Stands here and not in Draw, which runs several times a frame.
  precache_.PrecacheFontGlyphs(glyphs_);
  Draw(ui::PlaceWidgets(ui::Space::Screen), false, stats);
}

void UiRenderer::Draw(const std::vector<ui::PlacedWidget>& widgets, bool behind_things, FrameStats& stats) {
  // The batch is empty here, as each Draw ends in a flush, so no waiting quad loses its glyph.
  glyphs_.MakeRoom();
  std::optional<Vec4> window;
  for (const ui::PlacedWidget& placed : widgets) {
    if (placed.alpha <= 0) continue;
    // Hands Flush the old window, under which the waiting quads were gathered.
    if (placed.window != window) Flush(std::exchange(window, placed.window), behind_things, stats);
    WidgetPainter(placed, batch_, glyphs_, icons_).Paint();
  }
  Flush(window, behind_things, stats);
}

// All state is set here, since painting may have rendered an icon.
void UiRenderer::Flush(const std::optional<Vec4>& window, bool behind_things, FrameStats& stats) {
  if (window) {
    glm::ivec4 viewport;
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    const Vec2 scale = Vec2(viewport.z, viewport.w) / Screen::Size();
    const glm::ivec4 box = glm::round(*window * Vec4(scale, scale));
    glEnable(GL_SCISSOR_TEST);
    // A negative size would be an OpenGL error and leave the former box in force; 0 draws nothing.
    glScissor(viewport.x + box.x, viewport.y + box.y, std::max(box.z - box.x, 0), std::max(box.w - box.y, 0));
  }
  (behind_things ? glEnable : glDisable)(GL_DEPTH_TEST);
  batch_.Flush({glyphs_.field_texture(), glyphs_.emoji_texture(), icons_.texture()}, stats);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace bedside
