/// How often, and how deep, people's bodies run into each other while the bot plays.
#pragma once

#include <vector>

namespace bedside {

class NavAgent;

class Crowding {
 public:
  /// Looks at everybody who is on their feet, after each frame of `seconds`.
  void Watch(float seconds);
  /// Closes the overlaps of the moment, as when the game is dropped and started again.
  void Forget();

  /// Times that two bodies came to overlap, each counted once until they part.
  int overlaps = 0;
  /// Of every such time, summed.
  double overlap_seconds = 0;
  /// The mean of each time's deepest overlap, in metres.
  float MeanDepth() const { return overlaps > 0 ? static_cast<float>(depths_ / overlaps) : 0; }

 private:
  struct Touch {
    const NavAgent *a, *b;  ///< Only compared: either may be gone.
    float deepest;
    auto operator<=>(const Touch& other) const { return std::pair(a, b) <=> std::pair(other.a, other.b); }
    bool operator==(const Touch& other) const { return a == other.a && b == other.b; }
  };

  std::vector<Touch> touching_, touching_now_;  ///< In order.
  double depths_ = 0;
};

}  // namespace bedside
