/// Vectors, rotations and colours. The world is left-handed: X east, Y up, Z north; angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bedside {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha; channels run from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Not clamped, so that overshooting eases work.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}
inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// The zero vector stays zero.
Vec3 Normalized(Vec3 v);
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step);
/// The shortest signed turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// Turns about Z, then X, then Y. A yaw of 90 faces east; a positive pitch looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
inline Quat Yaw(float degrees) { return Euler(0, degrees, 0); }
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
/// Points +Z along `forward`; no rotation for the zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest way, with t clamped; gives exactly `to` at 1.
Quat Slerp(Quat from, Quat to, float t);
/// Accurate down to thousandths of a degree.
float AngleBetween(Quat a, Quat b);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace bedside
