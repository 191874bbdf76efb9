#include "game/player/player_hints.h"

#include "engine/ui/text.h"

namespace bedside {
namespace {

constexpr float kShowSeconds = 2;

}  // namespace

void PlayerHints::LabelActivation(const std::string& text) {
  if (std::exchange(m_Activated, true)) return;
  m_Text->text = text;
  tween::PopIn(object());
}

void PlayerHints::LabelActivationWithDisapear(const std::string& text) {
  if (m_Activated) return;
  LabelActivation(text);
  disappearance_ = After(kShowSeconds, [this] { DisableLabel(); });
}

void PlayerHints::DisableLabel() {
  if (!std::exchange(m_Activated, false)) return;
  disappearance_.Kill();
  tween::PopOut(object());
}

}  // namespace bedside
