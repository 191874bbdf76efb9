/*
 * Builds one child of each kind at creation, then reuses those that are inactive. Deactivating a
 * child is what returns it to the pool.
 */
#include "game/patients/child_pool.h"

#include "engine/core/random.h"
#include "game/patients/patient.h"

namespace bedside {

void AiChildPatientCharacterSpawner::OnCreate() {
  for (const auto& build : m_AiPatientController) m_AiControllerList.push_back(&build());
}

AiPatientController& AiChildPatientCharacterSpawner::SpawnAiCharacter() {
  std::vector<AiPatientController*> free = m_AiControllerList;
  std::erase_if(free, [](const AiPatientController* child) { return child->object().IsActiveSelf(); });
  if (!free.empty()) return *Random::Pick(free);
  // All are in use, so the pool grows by one and keeps it.
  return *m_AiControllerList.emplace_back(&Random::Pick(m_AiPatientController)());
}

}  // namespace bedside
