/*
 * Moves a button's squash between two scales as touch events arrive; OnEnable finds the button and
 * listens to it, and ScaleTo makes each move.
 */
#include "engine/ui/button_scale_anim.h"

namespace bedside::ui {

void UIButtonScaleAnim::OnEnable() {
  selectable = object().Get<Button>();
  selectable->squash = scaleFrom;
  Listen(selectable->on_down, &UIButtonScaleAnim::OnPointerDown);
  Listen(selectable->on_up, &UIButtonScaleAnim::OnPointerUp);
  Listen(selectable->on_enter, &UIButtonScaleAnim::OnPointerEnter);
  Listen(selectable->on_exit, &UIButtonScaleAnim::OnPointerExit);
}

void UIButtonScaleAnim::OnDisable() { activeTween.Kill(); }

void UIButtonScaleAnim::OnPointerDown() {
  // With the default `scaleTime`, the press takes 0.75 * 0.08 = 0.06 s and the release 0.08 s.
  constexpr float kPressShare = 0.75f;
  ScaleTo(scaleTo, kPressShare * scaleTime);
}

void UIButtonScaleAnim::ScaleTo(float scale, float seconds) {
  if (m_DisableUiButtonScaleAnim) return;
  activeTween.Kill();
  // Set ahead, so that a click which kills all tweens does not leave the button dipped.
  const float from = std::exchange(selectable->squash, scale);
  // The start is captured by value, because `squash` already holds the end.
  activeTween = tween::Value(
      *this, [from] { return from; }, [this](float value) { selectable->squash = value; }, scale, seconds);
  activeTween.SetEase(ease);
  if (ignoreTimeScale) activeTween.SetRealTime();
}

}  // namespace bedside::ui
