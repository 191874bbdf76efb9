/// The pool of children on a floor with family rooms. It hands children out as the floor's pool hands out patients.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace bedside {

class AiPatientController;

class AiChildPatientCharacterSpawner : public Component {
 public:
  /// Each builds one kind of child, inactive.
  std::vector<std::function<AiPatientController&()>> m_AiPatientController;

  /// A free child at random, or else a new one. Activate it at once, or the next call may give it again.
  AiPatientController& SpawnAiCharacter();
  const std::vector<AiPatientController*>& Characters() const { return m_AiControllerList; }

  void OnCreate() override;

 private:
  std::vector<AiPatientController*> m_AiControllerList;
};

}  // namespace bedside
