/*
 * Each draw moves one 64-bit state on by a fixed step and mixes it, so a sequence depends only on
 * its seed.
 */
#include "engine/core/random.h"

#include "engine/core/per_app.h"

namespace bedside {

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

// Keeps the top 24 bits, which a float holds exactly: the largest result is 1 - 2^-24, never 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomStream& Random::Stream() { return PerApp<RandomStream>(); }

}  // namespace bedside
