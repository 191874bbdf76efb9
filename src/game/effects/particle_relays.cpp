/*
 * Each relay plays its emitter on request, and footfall dust appears only once the run blend
 * reaches 0.1.
 */
#include "game/effects/particle_relays.h"

#include "engine/graphics/particle_emitter.h"

namespace bedside {

void EmergencySiren::BlueParticals() { m_BlueParticals->Play(); }

void EmergencySiren::RedParticals() { m_RedParticals->Play(); }

void RunParticals::Kick(ParticleEmitter& dust) const {
  if (runBlend() >= MIN_TRANSITION_FLOAT) dust.Play();
}

}  // namespace bedside
