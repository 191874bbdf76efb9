/// The clips, animators and override sets of content/clips, found by name.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/animation/animator_graph.h"

namespace bedside {

class ContentNode;

struct AnimationLibrary {
  std::map<std::string, Clip, std::less<>> clips;
  std::map<std::string, AnimatorGraph, std::less<>> animators;
  std::map<std::string, OverrideSet, std::less<>> overrides;

  /// A mistake in the files throws, naming file and line.
  explicit AnimationLibrary(std::span<const ContentNode> files);
  AnimationLibrary(const AnimationLibrary&) = delete;  // Its entries point at each other.

  /// The game's own, read once.
  static const AnimationLibrary& Shipped();
};

// Each throws if there is nothing of that name.
const Clip* FindClip(std::string_view name);
const AnimatorGraph* FindAnimator(std::string_view name);
const OverrideSet* FindOverrides(std::string_view name);

}  // namespace bedside
