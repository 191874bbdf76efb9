/*
 * Builds and takes apart rotations, and steps and measures vectors and angles, with fixed answers
 * for the degenerate inputs where a division or a direction would be undefined. EulerAngles and
 * LookRotation rely on matrix columns being the turned X, Y and Z axes.
 */
#include "engine/core/math.h"

namespace bedside {
namespace {

constexpr float kTinyLength = 1e-5f;

// Brings an angle into 0..360: -90 becomes 270. Anything within a thousandth below 360 becomes 0,
// so that rounding noise around zero does not read as a full turn.
float WrapDegrees(float degrees) {
  constexpr float kRoundingNoise = 1e-3f;
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped > 360 - kRoundingNoise ? 0 : wrapped;
}

}  // namespace

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kTinyLength ? v / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step) {
  const float distance = Distance(from, to);
  return distance <= max_step || distance == 0 ? to : from + (to - from) * (max_step / distance);
}

// From 350 to 10 the difference is -340, and the remainder by 360 is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 angles(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
  if (level < 1e-3f) angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0};  // Straight up or down: roll is yaw.
  angles = glm::degrees(angles);
  return {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is zero or parallel to the view, so another axis, one not close to z, stands in for it.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t) { return t >= 1 ? to : glm::normalize(glm::slerp(from, to, std::max(t, 0.f))); }

float AngleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // abs(w) picks the shorter turn, as q and -q are the same rotation; atan2 stays precise for
  // small angles, where an arccosine would not.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace bedside
