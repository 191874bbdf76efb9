/*
 * Compares the people on the floor pair by pair after a frame and follows each overlap from its
 * start to its end. The pairs of the last frame are kept sorted, so a pair found there continues
 * an old overlap and one not found opens a new one. An overlap's deepest point joins the sum when
 * it ends.
 */
#include "playtest/bot/crowding.h"

#include <algorithm>

#include "engine/navigation/footprint.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/patients/ai_mover.h"
#include "game/player/mover.h"

namespace bedside {
namespace {

/// Shallower than this, two bodies only brush.
constexpr float kBrush = 0.01f;

bool IsSomebody(const NavAgent& agent) { return agent.object().Get<AiMover>() || agent.object().Get<Mover>(); }

}  // namespace

// Call it before reading MeanDepth: open overlaps are already counted in overlaps, but their depth
// is not yet in the sum.
void Crowding::Forget() {
  for (const Touch& touch : touching_) depths_ += touch.deepest;
  touching_.clear();
}

void Crowding::Watch(float seconds) {
  std::vector<const NavAgent*> people;
  for (const NavAgent* agent : Navigation::Agents()) {
    if (IsSomebody(*agent)) people.push_back(agent);
  }
  // Ordered by address, so that two people form the same pair in every frame.
  std::ranges::sort(people);

  touching_now_.clear();
  for (size_t i = 0; i < people.size(); ++i) {
    const Vec2 here = Ground(people[i]->object().Position());
    for (size_t j = i + 1; j < people.size(); ++j) {
      // Radii of 0.3 each at 0.5 m apart give a depth of 0.1.
      const float depth =
          people[i]->radius + people[j]->radius - glm::distance(here, Ground(people[j]->object().Position()));
      if (depth <= kBrush) continue;
      Touch touch{people[i], people[j], depth};
      const auto before = std::ranges::lower_bound(touching_, touch);
      if (before != touching_.end() && *before == touch) {
        touch.deepest = std::max(depth, before->deepest);
      } else {
        ++overlaps;
      }
      touching_now_.push_back(touch);
      overlap_seconds += seconds;
    }
  }
  std::ranges::sort(touching_now_);
  // Depths of 0.05, 0.08 and 0.03 in a row add 0.08, once, when the pair has parted.
  for (const Touch& touch : touching_) {
    if (!std::ranges::binary_search(touching_now_, touch)) depths_ += touch.deepest;
  }
  std::swap(touching_, touching_now_);
}

}  // namespace bedside
