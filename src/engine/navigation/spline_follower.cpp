/// The curve is sampled once into short straight pieces, so that moving along it by distance is a look-up.
#include "engine/navigation/spline_follower.h"

#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace bedside {
namespace {

constexpr float kSampleSpacing = 0.1f;
/// The facing is that of a chord this long, which hides the corners between samples.
constexpr float kWheelbase = 0.5f;

/// As long as the shorter of the two legs, so that a long straight does not bulge before a tight bend.
Vec3 Tangent(const std::vector<Vec3>& points, size_t index) {
  const Vec3 in = index > 0 ? points[index] - points[index - 1] : points[1] - points[0];
  const Vec3 out = index + 1 < points.size() ? points[index + 1] - points[index] : in;
  return Normalized(in + out) * std::min(glm::length(in), glm::length(out));
}

}  // namespace

SplineFollower::SplineFollower(const std::vector<Vec3>& points) {
  if (!points.empty()) samples_.push_back({points.front(), 0});
  for (size_t leg = 0; leg + 1 < points.size(); ++leg) {
    const Vec3 a = points[leg], d = points[leg + 1];
    const Vec3 b = a + Tangent(points, leg) / 3.f, c = d - Tangent(points, leg + 1) / 3.f;
    const int count = static_cast<int>(std::ceil(Distance(a, d) / kSampleSpacing));
    for (int i = 1; i <= count; ++i) {
      const float t = static_cast<float>(i) / count, u = 1 - t;
      const Vec3 position = u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
      samples_.push_back({position, Length() + Distance(samples_.back().position, position)});
    }
  }
  if (samples_.size() < 2) throw std::invalid_argument("A spline needs two different points");
}

Vec3 SplineFollower::PositionAt(float share) const {
  const float distance = Clamp01(share) * Length();
  const auto next = std::ranges::upper_bound(samples_, distance, {}, &Sample::distance);
  if (next == samples_.end()) return samples_.back().position;
  const Sample& last = next[-1];
  return Lerp(last.position, next->position, (distance - last.distance) / (next->distance - last.distance));
}

void SplineFollower::SetDistance(float distance) {
  distance_ = std::clamp(distance, 0.f, Length());
  const float half_chord = kWheelbase / 2 / Length();
  object().SetPosition(PositionAt(Share()));
  object().SetRotation(LookRotation(PositionAt(Share() + half_chord) - PositionAt(Share() - half_chord)));
}

void SplineFollower::SetShare(float share) { SetDistance(share * Length()); }

void SplineFollower::Move(float distance) {
  const bool was_at_end = distance_ == Length();
  SetDistance(distance_ + distance);
  if (!was_at_end && distance_ == Length()) on_end();
}

float SplineFollower::ShareNearest(Vec3 point) const {
  constexpr float kStep = 0.002f;
  float best = 0;
  for (float share = 0; share < 1; share += kStep) {
    if (Distance(PositionAt(share), point) < Distance(PositionAt(best), point)) best = share;
  }
  return best;
}

void SplineFollower::OnFrame() {
  if (follow) Move(speed * Time::Delta());
}

}  // namespace bedside
