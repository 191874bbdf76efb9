/// The dip of a button under the thumb.
#pragma once

#include "engine/ui/button.h"

namespace bedside::ui {

/// Goes on a button's object. The scale is only drawn, so it disturbs neither the button's tweens nor its touch area.
class UIButtonScaleAnim : public Component {
 public:
  float scaleFrom = 1;
  float scaleTo = 0.9f;
  float scaleTime = 0.08f;  ///< Seconds.
  Ease ease = Ease::InSine;
  bool ignoreTimeScale = true;
  bool m_DisableUiButtonScaleAnim = false;

  void OnPointerDown();
  void OnPointerUp() { ScaleTo(scaleFrom, scaleTime); }
  // A button reports these only while the thumb that pressed it is down.
  void OnPointerEnter() { ScaleTo(scaleTo, scaleTime); }
  void OnPointerExit() { ScaleTo(scaleFrom, scaleTime); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ScaleTo(float scale, float seconds);

  Button* selectable = nullptr;
  Tween activeTween;
};

/// Makes a child object with a button or toggle that dips.
template <class T = Button>
T& AddPressable(Parent parent, std::string name, const Placement& placement = Fill()) {
  T& button = Add<T>(parent, std::move(name), placement);
  button.object().template Add<UIButtonScaleAnim>();
  return button;
}

}  // namespace bedside::ui
