/*
 * Collects each label that announces itself through a static event, and every frame, while there
 * is a main camera, turns the active ones along the line towards it.
 */
#include "game/hud/look_at_camera.h"

#include "engine/graphics/camera.h"

namespace bedside {

void LabelLookAtCameraManager::OnEnable() {
  Listen(LabelLookAtCamera::m_AddToLookAtCameraManagerList, &LabelLookAtCameraManager::AddToList);
}

void LabelLookAtCameraManager::OnFrame() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  for (const LabelLookAtCamera* label : m_labelList) {
    if (!label || !label->object().IsActive()) continue;
    label->object().SetRotation(LookRotation(camera->object().Position() - label->object().Position()));
  }
}

}  // namespace bedside
