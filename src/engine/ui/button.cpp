#include "engine/ui/button.h"

namespace bedside::ui {

void Button::OnTouchBegin(Vec2) {
  interrupted_ = false;
  SetPressed(true);
  on_down();
}

void Button::OnTouchMove(Vec2 point) {
  if (Covers(point) == pressed_) return;
  SetPressed(!pressed_);
  (pressed_ ? on_enter : on_exit)();
}

void Button::OnTouchEnd(bool lifted) {
  const bool clicked = lifted && pressed_ && !interrupted_;
  SetPressed(false);
  on_up();
  if (!clicked) return;
  on_any_tap(*this);
  Click();
}

void Button::SetPressed(bool pressed) {
  constexpr float kDipSeconds = 0.06f, kSpringSeconds = 0.18f;
  pressed_ = pressed;
  squashing_.Kill();
  // Set ahead, so that a click which kills all tweens does not leave the button dipped.
  const float from = std::exchange(squash_, pressed ? pressed_scale : 1), to = squash_;
  squashing_ = tween::Value(
                   *this, [from] { return from; }, [this](float value) { squash_ = value; }, to,
                   pressed ? kDipSeconds : kSpringSeconds)
                   .SetEase(pressed ? Ease::OutQuad : Ease::OutBack)
                   .SetRealTime();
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
  SetOn(!on_);
  Button::Click();
}

}  // namespace bedside::ui
