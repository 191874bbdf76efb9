#include "game/player/player_hints.h"

#include "engine/graphics/camera.h"
#include "engine/ui/text.h"
#include "game/items/medicine_holder.h"

namespace bedside {
namespace {

constexpr float kShowSeconds = 2;
/// Metres, as the screen shows them, between the top of the stack and the anchor under the bubble's tail.
constexpr float kOverStack = 0.2f;

}  // namespace

void PlayerHints::OnCreate() { height_ = object().LocalPosition().y; }

// The stack rises over his head while he walks away from the camera, and then it would be where the bubble is. So the
// bubble goes up by as much as the top of the stack stands over its usual place on the screen.
void PlayerHints::OnLateFrame() {
  Vec3 place = object().LocalPosition();
  place.y = height_;
  const Camera* camera = Camera::Main();
  const Object* doctor = object().Parent();
  if (m_Stack && camera && doctor && !m_Stack->IsEmpty()) {
    const Vec3 top = m_Stack->Top();
    const Vec3 anchor = doctor->TransformPoint(place);
    const float perMetre = camera->WorldToScreen(anchor + kUp).y - camera->WorldToScreen(anchor).y;
    if (perMetre > 0) {
      const float over = (camera->WorldToScreen(top).y - camera->WorldToScreen(anchor).y) / perMetre + kOverStack;
      place.y += std::max(over, 0.f);
    }
  }
  object().SetLocalPosition(place);
}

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
