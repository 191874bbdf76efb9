/// A clip: keyframes on named bones, and named events.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/math.h"

namespace bedside {

/// How a bone differs from its rest pose.
struct BonePose {
  Vec3 move{0};
  Vec3 rot{0};  ///< Euler angles in degrees.
  Vec3 scale{1};
};

/// Moves `from` towards `to` by `share`, turning the shorter way.
BonePose Mix(const BonePose& from, const BonePose& to, float share);

/// All times within a clip are phases: shares of its length, from 0 to 1.
struct Clip {
  struct Key {
    float phase = 0;
    float value = 0;
    Ease ease = Ease::Linear;  ///< Of the way from the key before to this one.
  };
  /// The keys of one bone: move, rot and scale, each x, y and z. An empty channel stays at rest.
  struct Track {
    std::string bone;
    std::array<std::vector<Key>, 9> channels;
  };
  struct Cue {
    float phase = 0;
    std::string name;
  };

  std::string name;
  float length = 1;  ///< Seconds.
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Cue> events;  ///< In order of time.

  BonePose Sample(std::string_view bone, float phase) const;
  /// Seconds from the clip's start to the first event of that name, if it has one.
  std::optional<float> EventTime(std::string_view event) const;
};

}  // namespace bedside
