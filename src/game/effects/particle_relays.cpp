#include "game/effects/particle_relays.h"

#include "engine/graphics/particle_emitter.h"
#include "game/player/mover.h"

namespace bedside {

void EmergencySiren::BlueParticals() { m_BlueParticals->Play(); }

void EmergencySiren::RedParticals() { m_RedParticals->Play(); }

void RunParticals::Kick(ParticleEmitter& dust) const {
  if (mover->ReturnRunAnimationTransitionFloat() >= MIN_TRANSITION_FLOAT) dust.Play();
}

}  // namespace bedside
