/// Reads a clip's keys at a moment.
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace bedside {
namespace {

float ValueAt(const std::vector<Clip::Key>& keys, float phase) {
  // Needs keys in order of phase and at least one of them. A key exactly at `phase` counts as
  // passed, so the divisor below stays above zero even where two keys share a phase.
  const auto next = std::ranges::upper_bound(keys, phase, {}, &Clip::Key::phase);
  if (next == keys.begin()) return next->value;
  const Clip::Key& last = next[-1];
  if (next == keys.end()) return last.value;
  return glm::mix(last.value, next->value, Evaluate(next->ease, (phase - last.phase) / (next->phase - last.phase)));
}

}  // namespace

BonePose Mix(const BonePose& from, const BonePose& to, float share) {
  Vec3 turn = to.rot - from.rot;
  // Brings each axis within half a turn: from 350 to 10 degrees, -340 becomes 20. The result may
  // then pass 360.
  turn -= 360.f * glm::round(turn / 360.f);
  return {glm::mix(from.move, to.move, share), from.rot + turn * share, glm::mix(from.scale, to.scale, share)};
}

BonePose Clip::Sample(std::string_view bone, float phase) const {
  BonePose pose;
  const auto track = std::ranges::find(tracks, bone, &Track::bone);
  if (track == tracks.end()) return pose;
  Vec3* const properties[] = {&pose.move, &pose.rot, &pose.scale};
  for (size_t i = 0; i < track->channels.size(); ++i) {
    // Nine channels map to property and axis: channel 5 is `rot` (5 / 3 = 1), z (5 % 3 = 2).
    if (!track->channels[i].empty()) (*properties[i / 3])[i % 3] = ValueAt(track->channels[i], phase);
  }
  return pose;
}

std::optional<float> Clip::EventTime(std::string_view event) const {
  const auto cue = std::ranges::find(events, event, &Cue::name);
  if (cue == events.end()) return std::nullopt;
  return cue->phase * length;
}

}  // namespace bedside
