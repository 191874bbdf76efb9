/// Sparkles, dust and flying coins: played from a preset, or emitted one by one and moved by hand.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/particle_settings.h"

namespace bedside {

struct Particle {
  Vec3 position{0};  ///< In the world: particles do not follow their emitter.
  Vec3 velocity{0};
  float lifetime = 1;  ///< Seconds left. At 0 it is no longer drawn, and is gone from the list in the next frame.
  float start_lifetime = 1;
  float size = 1;
  float angle = 0;
  float spin = 0;
  Color color;
};

/// Moves its particles in OnFrame, so steer them in OnLateFrame. Disabling it stops it and removes them.
class ParticleEmitter : public Drawable<ParticleEmitter> {
 public:
  enum class Space { World, Ui };

  ParticleEmitter() = default;
  explicit ParticleEmitter(std::string_view preset, bool play = false)
      : settings(ParticlePreset(preset)), play_on_enable(play) {}

  ParticleSettings settings;
  bool play_on_enable = false;
  Space space = Space::World;  ///< Ui: in the UI camera's world, over the screens.
  size_t max_particles = 1000;
  bool destroy_when_done = false;  ///< Takes its object with it once it has stopped and the last particle is gone.

  /// Does nothing while the emitter is disabled, and does not restart an endless effect that is playing.
  void Play();
  /// Particles in flight live on.
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return playing_; }

  /// One particle with the start values of the settings; null at the limit. Valid until the next emission or frame.
  Particle* Emit();
  Particle* Emit(Vec3 position);
  /// In the order of their emission, those that were ended in this frame included.
  std::span<Particle> particles() { return particles_; }
  std::span<const Particle> particles() const { return particles_; }
  size_t LiveCount() const;

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  std::vector<Particle> particles_;
  bool playing_ = false;
  float played_ = 0;
  float owed_ = 0;  ///< The fraction of a particle that the rate has not yet paid out.
};

/// Plays a preset that ends by itself, on an object of its own that then goes away.
ParticleEmitter& PlayParticles(std::string_view preset, Vec3 position);

}  // namespace bedside
