/// Random numbers that are the same on every platform for the same seed.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace bedside {

/// A stream of its own, for whatever must not disturb the game's draws (particles, a bot).
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

  uint64_t Next();
  /// From 0 up to, but not including, 1.
  float Value();
  /// From min up to, but not including, max; min when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  Vec3 InsideUnitSphere();

 private:
  uint64_t state_;
};

/// The game's stream, seeded by the application.
class Random {
 public:
  static RandomStream& Stream();
  static float Value() { return Stream().Value(); }
  static int Range(int min, int max) { return Stream().Range(min, max); }
  static float Range(float min, float max) { return Stream().Range(min, max); }
  static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }

  /// `items` must not be empty.
  template <class T>
  static const T& Pick(const std::vector<T>& items) {
    return items.at(Range(0, static_cast<int>(items.size())));
  }
  template <class T>
  static void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }
};

}  // namespace bedside
