/*
 * Shapes progress from 0 to 1 by easing formulas and by keyed curves. Only the In form of each
 * family is written out; Evaluate mirrors it for Out and joins two halves for InOut. The numeric
 * value of an Ease encodes both family and direction, so the enums and name tables here must keep
 * the order of Ease.
 */
#include "engine/core/ease.h"

#include <array>
#include <string>

#include "engine/core/math.h"

namespace bedside {
namespace {

enum Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum Direction { In, Out, InOut, kDirections };
constexpr std::array kFamilyNames{"Sine", "Quad", "Cubic",   "Quart", "Quint",
                                  "Expo", "Circ", "Elastic", "Back",  "Bounce"};
constexpr std::array kDirectionNames{"In", "Out", "InOut"};

/// A fall and three ever smaller bounces, each a parabola.
float BounceOut(float t) {
  // Stretched so that the first fall ends at x = 1. For t = 0.5, x is 1.375, in the second arc: 1
  // + 0.125² - 0.5² = 0.765625.
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float half_width) {
    return 1 + (x - middle) * (x - middle) - half_width * half_width;
  };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float EaseIn(Family family, float t, float strength, float period) {
  switch (family) {
    case Sine: return 1 - std::cos(t * kPi / 2);
    case Quad: return t * t;
    case Cubic: return t * t * t;
    case Quart: return t * t * t * t;
    case Quint: return t * t * t * t * t;
    case Expo: return std::exp2(10 * (t - 1));
    case Circ: return 1 - std::sqrt(1 - t * t);
    case Back: return t * t * ((strength + 1) * t - strength);
    case Bounce: return 1 - BounceOut(1 - t);
    case Elastic: {
      const float amplitude = std::max(strength, 1.f);
      // Shifts the wave so that it ends on 1 at t = 1; asin needs the amplitude to be at least 1.
      const float phase = std::asin(1 / amplitude);
      return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * kPi / period - phase);
    }
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float strength, float period) {
  // The ends are exact here, which the formulas alone do not ensure: Expo at 0 would give 2^-10.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // InOutQuad is 6, so index is 5: 5 / 3 = 1 is Quad and 5 % 3 = 2 is InOut.
  const int index = static_cast<int>(ease) - 1;
  const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / kDirections), x, strength, period); };
  switch (index % kDirections) {
    case In: return in(t);
    case Out: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> EaseFromName(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  int index = 1;
  for (const char* family : kFamilyNames) {
    for (const char* direction : kDirectionNames) {
      if (name == std::string(direction) + family) return static_cast<Ease>(index);
      ++index;
    }
  }
  return std::nullopt;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return time;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above leave a time strictly inside the keys, so the search ends at a later key and
  // span is above zero.
  size_t next = 1;
  while (keys[next].time <= time) ++next;
  const auto slope = [this](size_t i) {
    const Key& before = keys[i == 0 ? 0 : i - 1];
    const Key& after = keys[std::min(i + 1, keys.size() - 1)];
    return (after.value - before.value) / (after.time - before.time);
  };
  const Key& a = keys[next - 1];
  const Key& b = keys[next];
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  // The slopes' share of a cubic Hermite curve. Keys (0, 0) and (1, 1) at time 0.25 give 0.09375
  // here and 0.15625 from the blend below, 0.25 in all.
  const float tangents = t * (1 - t) * span * ((1 - t) * slope(next - 1) - t * slope(next));
  return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + tangents;
}

}  // namespace bedside
