/// The clips, animators and override sets of content/clips, found by name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"

namespace bedside {

struct AnimationLibrary {
  std::map<std::string, Clip, std::less<>> clips;
  std::map<std::string, AnimatorGraph, std::less<>> animators;
  std::map<std::string, OverrideSet, std::less<>> overrides;

  AnimationLibrary() = default;
  AnimationLibrary(AnimationLibrary&&) = default;  // Never copied: its entries point at each other.

  /// Reads every YAML file under `folder`. A mistake throws, naming file and line.
  static AnimationLibrary Load(const std::string& folder);
  /// The game's own, read once.
  static const AnimationLibrary& Shipped();
};

// Each throws if there is nothing of that name.
const Clip* FindClip(std::string_view name);
const AnimatorGraph* FindAnimator(std::string_view name);
const OverrideSet* FindOverrides(std::string_view name);

}  // namespace bedside
