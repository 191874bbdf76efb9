/*
 * Writes values into the images and texts of labels; UIBarTimer skips whichever part it was not
 * given.
 */
#include "game/hud/label_widgets.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bedside {

void UIBarTimer::IncreaseTimerFillAmount(float fill) {
  if (m_TimerImage) m_TimerImage->fill = Clamp01(fill);
}

void UIBarTimer::SetTextString(std::string text) {
  if (m_Text) m_Text->text = std::move(text);
}

void LabelText::OnCreate() {
  if (m_TextObject) m_LocalScale = m_TextObject->LocalScale();
}

void LabelText::SetText(float value) {
  m_Level = value;
  m_Text->text = fmt::format("{}", value);
}

void LabelText::AnimateTextObject() {
  constexpr float kPunchScale = 1.15f, kPunchSeconds = 0.05f;
  tween::Scale(*m_TextObject, m_LocalScale * kPunchScale, kPunchSeconds).SetEase(Ease::InOutSine).OnComplete([this] {
    // Returns to the scale saved in OnCreate, not the current one, so that punches in quick
    // succession do not add up.
    m_TextObject->SetLocalScale(m_LocalScale);
  });
}

}  // namespace bedside
