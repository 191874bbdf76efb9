/*
 * Turns touches into button events and clicks, and flips a toggle's state on a click.
 */
#include "engine/ui/button.h"

namespace bedside::ui {

void Button::OnTouchBegin(Vec2) {
  interrupted_ = false;
  pressed_ = true;
  on_down();
}

void Button::OnTouchMove(Vec2 point) {
  if (Covers(point) == pressed_) return;
  pressed_ = !pressed_;
  (pressed_ ? on_enter : on_exit)();
}

void Button::OnTouchEnd(bool lifted) {
  // Worked out before `pressed_` is cleared, since it depends on it.
  const bool clicked = lifted && pressed_ && !interrupted_;
  pressed_ = false;
  on_up();
  if (!clicked) return;
  on_any_tap(*this);
  Click();
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnWithoutNotify(on);
  on_changed(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  if (std::exchange(on_, on) != on) on_shown(on);
}

void Toggle::Click() {
  // The state flips first, so listeners to `on_click` already find the new one.
  SetOn(!on_);
  Button::Click();
}

}  // namespace bedside::ui
