#include "game/patients/patient_pool.h"

#include "engine/core/random.h"
#include "game/patients/patient.h"

namespace bedside {

void AiPatientCharacterSpawner::OnCreate() {
  SingletonBase::OnCreate();
  for (const auto& build : m_AiPatientController) m_AiControllerList.push_back(&build());
}

AiPatientController& AiPatientCharacterSpawner::CreateCharacter() {
  std::vector<AiPatientController*> free = m_AiControllerList;
  std::erase_if(free, [](const AiPatientController* patient) { return patient->object().IsActiveSelf(); });
  if (!free.empty()) return *Random::Pick(free);
  return *m_AiControllerList.emplace_back(&Random::Pick(m_AiPatientController)());
}

}  // namespace bedside
