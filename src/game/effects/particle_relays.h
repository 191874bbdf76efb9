/// Components that a clip's events call to start and stop particles.
#pragma once

#include <functional>

#include "engine/core/object.h"

namespace bedside {

class ParticleEmitter;

class EmergencySiren : public Component {
 public:
  ParticleEmitter* m_BlueParticals = nullptr;
  ParticleEmitter* m_RedParticals = nullptr;

  void BlueParticals();
  void RedParticals();
};

/// Dust at each footfall of a run.
class RunParticals : public Component {
 public:
  static constexpr float MIN_TRANSITION_FLOAT = 0.1f;

  ParticleEmitter* m_LeftFoot = nullptr;
  ParticleEmitter* m_RightFoot = nullptr;
  std::function<float()> runBlend;  ///< How far the walk has turned into a run, from 0 to 1.

  void ActivateLeftFoot() { Kick(*m_LeftFoot); }
  void ActivateRightFoot() { Kick(*m_RightFoot); }

 private:
  void Kick(ParticleEmitter& dust) const;
};

}  // namespace bedside
