/// The small parts of labels and panels that game code drives: a fill bar, a number, a notice that pops in.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace bedside {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// A bar, a text, or both.
class UIBarTimer : public Component {
 public:
  ui::Image* m_TimerImage = nullptr;
  ui::Text* m_Text = nullptr;

  /// Sets the fill, from 0 to 1.
  void IncreaseTimerFillAmount(float fill);
  void ResetFillAmountImage() { IncreaseTimerFillAmount(0); }
  void EnableDisableObject(bool active) { object().SetActive(active); }
  void SetText(int value) { SetTextString(std::to_string(value)); }
  void SetTextString(std::string text);
};

/// The price on a purchase zone, or the level on a lock.
class LabelText : public Component {
 public:
  ui::Text* m_Text = nullptr;
  Object* m_TextObject = nullptr;

  void SetText(float value);
  float ReturnLevel() const { return m_Level; }
  /// A short punch, as a coin lands.
  void AnimateTextObject();

  void OnCreate() override;

 private:
  Vec3 m_LocalScale{1};
  float m_Level = 0;
};

class CommingSoonLabel : public Component {
 public:
  void ActivateLabel() { tween::PopIn(object()); }
};

}  // namespace bedside
