/// What an animator plays: states over clips, the transitions between them, and sets of stand-in clips.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/clip.h"

namespace bedside {

struct AnimatorGraph {
  static constexpr int kNone = -1;

  struct Parameter {
    enum class Kind { Float, Bool, Trigger };
    std::string name;
    Kind kind = Kind::Float;
    float initial = 0;
  };
  struct Condition {
    int parameter = 0;
    bool above = true;  ///< Bools and triggers count as 0 and 1.
    float threshold = 0.5f;
  };
  struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    bool at_end = false;  ///< Taken only once the clip has played through.
    float fade = 0;       ///< Seconds.
  };
  struct Motion {
    float threshold = 0;  ///< The blend parameter's value at which this clip plays alone.
    const Clip* clip = nullptr;
  };
  struct State {
    std::string name;
    std::vector<Motion> motions;  ///< By rising threshold; at least one.
    int blend_parameter = kNone;
    float speed = 1;
    int speed_parameter = kNone;
    std::vector<Transition> transitions;  ///< The first that holds is taken.
  };

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<State> states;  ///< The first is where the animator starts.
};

/// Clips that play in place of others.
struct OverrideSet {
  std::string name;
  /// A set with a layer replaces only the set of the same layer; one without replaces them all.
  std::string layer;
  std::vector<std::pair<const Clip*, const Clip*>> swaps;  ///< The graph's clip, and its stand-in.

  /// The stand-in for `clip`, or null.
  const Clip* StandIn(const Clip* clip) const;
};

}  // namespace bedside
