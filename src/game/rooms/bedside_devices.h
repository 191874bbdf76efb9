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

/// The drip bag: it runs empty when a dropper has been given, and is hidden again, full, for the next.
class DropperAnim : public Component {
 public:
  static constexpr float kFull = 0.4f, kEmpty = -0.4f;

  Object* m_MeshRenderer = nullptr;  ///< The bag.
  Object* m_Liquid = nullptr;        ///< Inside it; its height follows the level.

  void ActivateDropper();
  float Fill() const { return m_Fill; }

  void OnLateFrame() override;

 private:
  float m_Fill = kFull;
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
