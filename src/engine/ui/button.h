/// Buttons and toggles. Their children are their look; they turn grey when not interactable.
#pragma once

#include "engine/ui/widget.h"

namespace bedside::ui {

class Button : public Widget {
 public:
  /// The thumb was lifted on the button that it went down on. Wire it with `on_click.Add([...] { ... })`.
  Event<> on_click;
  /// For animations: the thumb went down, went up or was taken away, slid off, and slid back on.
  Event<> on_down, on_up, on_exit, on_enter;
  /// A thumb, and not code, is about to click some button.
  static inline Event<Button&> on_any_tap;

  float squash = 1;  ///< For its UIButtonScaleAnim.

  /// Clicks from code, whether or not a thumb could.
  virtual void Click() { on_click(); }

  bool TakesTouches() const override { return true; }
  void OnTouchBegin(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(bool lifted) override;
  void OnApplicationFocus(bool focused) override { interrupted_ |= !focused; }
  float Squash() const override { return squash; }
  bool LooksDisabled() const override { return !interactable; }

 private:
  bool pressed_ = false;
  bool interrupted_ = false;  ///< Losing the focus lifts the thumb, and that is no click.
};

class Toggle final : public Button {
 public:
  /// A click, or SetOn, changed the state.
  Event<bool> on_changed;
  /// The state has changed in any way: for the look.
  Event<bool> on_shown;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);
  void Click() override;

 private:
  bool on_ = false;
};

}  // namespace bedside::ui
