/*
 * Keeps one tween for the level and one for the colour: a new request stops the earlier one of its
 * own sort and leaves the other running.
 */
#include "game/machines/liquid.h"

#include "engine/model/model.h"

namespace bedside {
namespace {

constexpr float kSurfaceWhiteness = 0.25f;

}  // namespace

void Liquid::SetLevel(float level) {
  filling_.Kill();
  model_.liquid_level = level;
}

Tween Liquid::FillTo(float level, float seconds) {
  filling_.Kill();
  return filling_ = tween::To(*this, model_.liquid_level, level, seconds);
}

void Liquid::SetColor(Color color) {
  blending_.Kill();
  Paint(color);
}

void Liquid::BlendTo(Color color, float seconds) {
  blending_.Kill();
  // A model without a colour yet blends from the target itself.
  blending_ = tween::Value(
      *this, [this, color] { return model_.liquid_front.value_or(color); }, [this](Color now) { Paint(now); }, color,
      seconds);
}

void Liquid::Paint(Color color) {
  model_.liquid_front = color;
  // A channel of 0.4 becomes 0.55 on the surface, a quarter of the way to 1.
  model_.liquid_surface = Lerp(color, Color{1, 1, 1, 1}, kSurfaceWhiteness);
}

}  // namespace bedside
