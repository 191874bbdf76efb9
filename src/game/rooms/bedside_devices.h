/// The heart monitor beside a bed, and the relays of a bed's clip events.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace bedside {

class Animator;
class CleaningBed;
class ParticleEmitter;
class Treatment;

/// Its clip draws the heartbeat; at rest the screen is dark.
class LifeMonitor : public Component {
 public:
  Animator* m_Animator = nullptr;

  void ActivateMonitor();
  void DiActivateMonitor();
};

class LifeMonitorLamp : public Component {
 public:
  ParticleEmitter* m_ParticalSystem = nullptr;

  void ActivatePartical();
};

class MedicineMoveBedAnimationEvent : public Component {
 public:
  Event<> m_ActivatePacientMedicineGive;

  void ActivateMedicineGive() { m_ActivatePacientMedicineGive(); }
};

class BedAnimationEvents : public Component {
 public:
  CleaningBed* m_CleaningBed = nullptr;  ///< Optional.
  std::vector<Treatment*> m_Treatments;

  void ActivateCleaningArea();
  void ActivatePacientRecept();
};

}  // namespace bedside
