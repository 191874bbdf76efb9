/// The agents as they stood at the start of a frame, sorted into squares of the floor, so that each walker finds the
/// few that are near it without looking at everybody on the floor.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace bedside {

class NavAgent;

class Crowd {
 public:
  struct Member {
    const NavAgent* agent;
    Vec2 position, velocity;
    float radius;
  };

  explicit Crowd(std::vector<Member> members);

  const Member& operator[](size_t index) const { return members_[index]; }
  size_t size() const { return members_.size(); }
  float WidestRadius() const { return widest_radius_; }
  float FastestSpeed() const { return fastest_speed_; }

  /// In the order they were given: at least everyone within `still_reach` of the point along each axis, or who could
  /// come that near within `seconds` at their own speed, and perhaps a few more. Valid until the next call.
  std::span<const uint32_t> Near(Vec2 point, float still_reach, float seconds = 0) const;

 private:
  /// Metres. About the reach of a walker that looks ahead, so that a search covers three squares by three.
  static constexpr float kSquare = 4;
  /// A search that would cover more squares than this takes everybody instead.
  static constexpr int kMostSquares = 64;
  /// The fastest few are looked at one by one rather than sorted into squares: a search then reaches only as far as
  /// the rest can come. The doctor, steered by hand, runs at several times a walker's pace.
  static constexpr size_t kLoneFastest = 4;

  struct Entry {
    int32_t row, column;
    uint32_t index;
    auto operator<=>(const Entry&) const = default;
  };

  static int32_t SquareOf(float metres);

  std::vector<Member> members_;
  std::vector<float> speeds_;   ///< Of each member. Most stand still, and so need looking at only from close by.
  std::vector<Entry> entries_;  ///< By square, row by row, but for the lone fastest.
  std::vector<uint32_t> lone_;  ///< The fastest few, in their order.
  bool all_placed_ = true;      ///< False when someone stands nowhere a square can hold.
  float widest_radius_ = 0, fastest_speed_ = 0;
  float squared_speed_ = 0;     ///< The fastest of those sorted into squares.
  mutable std::vector<uint32_t> near_;
};

}  // namespace bedside
