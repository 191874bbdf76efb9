/*
 * Holds one boost on offer at a time and counts the pause between offers. The manager polls
 * CanActiveSpetcialObject, fills a ready spot with SetSpetcialObject, and empties it with
 * ResetSpecObject.
 */
#include "game/progression/boost_spot.h"

#include "engine/core/time.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/foundation/unlock_contracts.h"

namespace bedside {

bool SpetcialUpgradeObject::CanActiveSpetcialObject() {
  if (!m_ActivateObject && iUnlock && iUnlock->IsUnlcokedArea()) ActivateObject();
  if (m_SpetcialObjectActivated || !object().IsActive()) return false;
  // The pause runs only while the spot is visible and empty, since the line above returns first
  // otherwise.
  if (time <= 0) return true;
  time -= Time::Delta();
  return false;
}

void SpetcialUpgradeObject::ActivateObject() {
  m_ActivateObject = true;
  object().SetActive(true);
}

void SpetcialUpgradeObject::SetSpetcialObject(const std::string& model, SpetcialUpgradeType type) {
  m_MeshFilteSpetcialObject->SetModel(model);
  m_SpetcialUpgradeType = type;
  m_Collider->SetEnabled(true);
  m_SpetcialObjectActivated = true;
  tween::PopIn(*m_SpetcialUpgradeObject);
}

void SpetcialUpgradeObject::ResetSpecObject(float delay) {
  // A spot that has not appeared yet keeps its pause unchanged.
  if (!object().IsActive()) return;
  m_SpetcialObjectActivated = false;
  m_Collider->SetEnabled(false);
  tween::PopOut(*m_SpetcialUpgradeObject);
  time = delay;
}

}  // namespace bedside
