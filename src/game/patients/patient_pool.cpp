#include "game/patients/patient_pool.h"

#include "engine/core/random.h"
#include "game/patients/patient.h"

namespace bedside {

void AiPatientCharacterSpawner::OnCreate() {
  SingletonBase::OnCreate();
  for (const auto& build : m_AiPatientController) m_AiControllerList.push_back(&build());
}

AiPatientController& AiPatientCharacterSpawner::CreateCharacter() {
  return CreateCharacter([](const AiPatientController&) { return true; });
}

AiPatientController& AiPatientCharacterSpawner::CreateCharacter(
    const std::function<bool(const AiPatientController&)>& fits) {
  std::vector<AiPatientController*> free = m_AiControllerList;
  std::erase_if(
      free, [&](const AiPatientController* patient) { return patient->object().IsActiveSelf() || !fits(*patient); });
  if (!free.empty()) return *Random::Pick(free);
  // A kind that never fits must not make the pool grow for good: after a few tries, the last one made will do.
  constexpr int kTries = 32;
  AiPatientController* made = nullptr;
  for (int i = 0; i < kTries && (!made || !fits(*made)); ++i) {
    made = m_AiControllerList.emplace_back(&Random::Pick(m_AiPatientController)());
  }
  return *made;
}

}  // namespace bedside
