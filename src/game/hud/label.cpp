/*
 * Keeps two separate states for a label: m_IsUsing, that an owner has it, and m_Activated, that it
 * has been popped in. An owner can so show and hide the same label many times before giving it
 * back.
 */
#include "game/hud/label.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "game/audio/sounds.h"

namespace bedside {

void Label::LabelActivation(const Object& anchor) {
  if (std::exchange(m_Activated, true)) return;
  object().SetPosition(anchor.Position());
  tween::PopIn(object());
  The::Sounds->labelShow.Play3D(object().Position());
}

void Label::DisableLabel() {
  if (!std::exchange(m_Activated, false)) return;
  tween::PopOut(object());
  The::Sounds->labelHide.Play3D(object().Position());
}

void Label::IsUsing() {
  m_IsUsing = true;
  object().SetActive(true);
}

void Label::NotUsing() {
  // Both flags are cleared, so that the next owner's first LabelActivation pops it in instead of
  // returning early.
  m_IsUsing = m_Activated = false;
  object().SetActive(false);
}

void Label::AddCamera(Camera* camera) {
  if (!m_Canvas) return Log::Error(object().name + "EmptyCanvas");
  m_Canvas->camera = camera;
}

void Label::OnDisable() {
  // A completion belongs to the label's owner, who may be gone already when the scene goes.
  tween::Kill(object(), !App().IsTearingDown());
}

}  // namespace bedside
