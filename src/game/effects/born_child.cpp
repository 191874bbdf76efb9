/*
 * Shows the newborn with the first model that matches both blanket and skin; the object appears
 * even when no entry matches.
 */
#include "game/effects/born_child.h"

#include "engine/model/model.h"

namespace bedside {

void ActivateChildObject::ActivateBornChildObject(MedicineType type, SkinType skin) {
  const auto found = std::ranges::find_if(m_ChildObjects, [&](const ChildObject& child) {
    return child.m_MedicineType == type && child.m_SkinType == skin;
  });
  if (found != m_ChildObjects.end()) m_ChildMeshRender->SetModel(found->m_Mesh);
  m_ChildObject->SetActive(true);
}

}  // namespace bedside
