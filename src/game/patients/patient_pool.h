/// The floor's pool of patients. One whose object is inactive is free.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/singleton.h"

namespace bedside {

class AiPatientController;

class AiPatientCharacterSpawner : public SingletonBase<AiPatientCharacterSpawner> {
 public:
  /// Each builds one kind of patient, inactive.
  std::vector<std::function<AiPatientController&()>> m_AiPatientController;

  /// A free patient at random, or else a new one. Activate it at once, or the next call may give it again.
  AiPatientController& CreateCharacter();
  /// The same among those that `fits`: a new one is made until one fits, and the others wait in the pool.
  AiPatientController& CreateCharacter(const std::function<bool(const AiPatientController&)>& fits);
  AiPatientController& SpawnAiCharacter() { return CreateCharacter(); }
  const std::vector<AiPatientController*>& Characters() const { return m_AiControllerList; }

  void OnCreate() override;

 private:
  std::vector<AiPatientController*> m_AiControllerList;
};

}  // namespace bedside
