/// Passes the events of a patient's clips on to the patient and its looks.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace bedside {

class AiPatientController;
class PacientSkinChange;
class ParticleEmitter;

class PatientAnimationEvents : public Component {
 public:
  AiPatientController* m_AiPAtientController = nullptr;
  PacientSkinChange* m_PatientSkinChange = nullptr;
  std::vector<ParticleEmitter*> m_ParticalSystem;
  std::vector<Object*> m_Crutches;

  /// Plays the effects at the first call and at every fourth from there.
  void PlayPartical();
  void ActivateCrutches() { ShowCrutches(true); }
  void DiActivateCrutches() { ShowCrutches(false); }

  void OnCreate() override;

 private:
  void ShowCrutches(bool shown);

  int index = 0;
};

}  // namespace bedside
