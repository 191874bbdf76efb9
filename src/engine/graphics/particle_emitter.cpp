/*
 * Emits particles in bursts or at a steady rate, moves them each frame and removes those whose
 * lifetime has run out. Play and Emit wake the emitter, and OnFrame lets it rest or destroys its
 * object once it has stopped and its list is empty. Ended particles stay in the list until the
 * next sweep, so LiveCount leaves them out.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace bedside {
namespace {

/// Effects draw from a stream of their own, so that adding one does not change the course of a game.
struct EffectRandom : RandomStream {
  float In(Vec2 range) { return Range(range.x, range.y); }
};

bool HasEnded(const Particle& particle) { return particle.lifetime <= 0; }

}  // namespace

void ParticleEmitter::Play() {
  const bool endless = settings.rate > 0 && settings.duration == 0;
  // An effect with a duration may be played again while it runs: it bursts anew and its clock
  // restarts.
  if (!IsActiveAndEnabled() || (playing_ && endless)) return;
  Wake();
  for (int i = 0; i < settings.burst; ++i) Emit();
  playing_ = settings.rate > 0;
  played_ = 0;
  // Starts with a whole particle owed, so the first frame emits at once: at a rate of 10 and a
  // step of 0.02, 1.2 are owed, one is emitted and 0.2 carries over.
  owed_ = 1;
}

Particle* ParticleEmitter::Emit() {
  EffectRandom& random = PerApp<EffectRandom>();
  // The square root spreads the starts evenly over the disc; without it they would crowd the
  // centre.
  const Vec3 offset = Yaw(random.In({0, 360})) * kForward * settings.radius * std::sqrt(random.Value());
  return Emit(object().Position() + offset);
}

Particle* ParticleEmitter::Emit(Vec3 position) {
  Wake();
  // Only a full list is swept here. The sweep shifts the particles, so earlier pointers no longer
  // hold.
  if (particles_.size() >= max_particles) std::erase_if(particles_, HasEnded);
  if (particles_.size() >= max_particles) return nullptr;

  EffectRandom& random = PerApp<EffectRandom>();
  Particle& particle = particles_.emplace_back();
  const float heading = random.In({0, 360});
  const Vec3 direction = object().Rotation() * Euler(random.In(settings.spread), heading, 0) * kUp;
  particle.position = position;
  particle.velocity = direction * random.In(settings.speed);
  particle.lifetime = particle.start_lifetime = random.In(settings.lifetime);
  particle.size = random.In(settings.size);
  particle.angle = settings.spin > 0 ? heading : 0;
  particle.spin = random.In({-settings.spin, settings.spin});
  particle.color = settings.colors[random.Range(0, static_cast<int>(settings.colors.size()))];
  return &particle;
}

size_t ParticleEmitter::LiveCount() const { return particles_.size() - std::ranges::count_if(particles_, HasEnded); }

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  if (play_on_enable) Play();
}

void ParticleEmitter::OnFrame() {
  if (!playing_ && particles_.empty()) {
    // Most of a floor's emitters wait for their moment: until it comes, they cost a frame nothing.
    destroy_when_done ? object().Destroy() : Rest();
    return;
  }
  const float step = Time::Delta();
  // Exponential, so the loss does not depend on the frame rate: a drag of 1 keeps about 37% after
  // a second.
  const float kept_speed = std::exp(-settings.drag * step);
  for (Particle& particle : particles_) {
    particle.lifetime -= step;
    particle.velocity = (particle.velocity - kUp * settings.gravity * step) * kept_speed;
    particle.position += particle.velocity * step;
    particle.angle += particle.spin * step;
  }
  std::erase_if(particles_, HasEnded);

  if (!playing_) return;
  // Comes after the move, so new particles are first seen where they start.
  for (owed_ += settings.rate * step; owed_ >= 1; --owed_) Emit();
  played_ += step;
  if (settings.duration > 0 && played_ >= settings.duration) Stop();
}

void ParticleEmitter::OnDisable() {
  Drawable::OnDisable();
  Stop();
  Clear();
}

ParticleEmitter& PlayParticles(std::string_view preset, Vec3 position) {
  Object& object = Object::Create(std::string(preset));
  object.SetPosition(position);
  ParticleEmitter& emitter = object.Add<ParticleEmitter>(preset, true);
  emitter.destroy_when_done = true;
  return emitter;
}

}  // namespace bedside
