/*
 * Sorts the members once into a list ordered by floor square, then answers each search by reading
 * a short run of that list for each row it covers. The fastest few are kept out of the list and
 * tested one by one, so that a single runner does not widen the search for the rest. Where squares
 * cannot bound a search, or it would cover too many, everybody is returned.
 */
#include "engine/navigation/crowd.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bedside {
namespace {

/// Squares this far from the origin are no longer told apart; nobody walks there.
constexpr float kFarthest = 1e6f;

}  // namespace

// Rounds down rather than towards zero, so that -1 m falls in square -1 and 1 m in square 0.
int32_t Crowd::SquareOf(float metres) { return static_cast<int32_t>(std::floor(metres / kSquare)); }

Crowd::Crowd(std::vector<Member> members) : members_(std::move(members)) {
  entries_.reserve(members_.size());
  speeds_.reserve(members_.size());
  for (const Member& member : members_) {
    widest_radius_ = std::max(widest_radius_, member.radius);
    speeds_.push_back(glm::length(member.velocity));
    fastest_speed_ = std::max(fastest_speed_, speeds_.back());
  }
  if (!std::isfinite(fastest_speed_) || !std::isfinite(widest_radius_)) all_placed_ = false;
  // The fastest few, the earlier first among equals.
  for (uint32_t i = 0; i < members_.size(); ++i) lone_.push_back(i);
  const size_t lone = std::min(kLoneFastest, lone_.size());
  std::ranges::partial_sort(lone_, lone_.begin() + static_cast<std::ptrdiff_t>(lone), [&](uint32_t a, uint32_t b) {
    return speeds_[a] != speeds_[b] ? speeds_[a] > speeds_[b] : a < b;
  });
  lone_.resize(lone);
  // The slowest of the lone ones is at least as fast as anyone left for the squares. With four
  // members or fewer nobody is left, and this stays 0.
  if (lone_.size() < members_.size()) squared_speed_ = speeds_[lone_.back()];
  // Back in index order, which the binary search below relies on.
  std::ranges::sort(lone_);
  for (uint32_t i = 0; i < members_.size(); ++i) {
    const Member& member = members_[i];
    const bool placed = glm::all(glm::lessThan(glm::abs(member.position), Vec2(kFarthest)));
    all_placed_ &= placed;
    if (placed && !std::ranges::binary_search(lone_, i)) {
      entries_.push_back({SquareOf(member.position.y), SquareOf(member.position.x), i});
    }
  }
  std::ranges::sort(entries_);
}

std::span<const uint32_t> Crowd::Near(Vec2 point, float still_reach, float seconds) const {
  near_.clear();
  seconds = std::max(seconds, 0.f);
  const float reach = still_reach + squared_speed_ * seconds;
  // Settled before SquareOf is called, since casting NaN or a value out of range to int32_t is
  // undefined.
  const bool bounded = all_placed_ && std::isfinite(reach) &&
                       glm::all(glm::lessThan(glm::abs(point) + std::max(reach, 0.f), Vec2(kFarthest)));
  const int32_t left = bounded ? SquareOf(point.x - reach) : 0, right = bounded ? SquareOf(point.x + reach) : 0;
  const int32_t bottom = bounded ? SquareOf(point.y - reach) : 0, top = bounded ? SquareOf(point.y + reach) : 0;
  const int64_t squares = int64_t{right - left + 1} * (top - bottom + 1);
  if (!bounded || squares > kMostSquares) {
    for (uint32_t i = 0; i < members_.size(); ++i) near_.push_back(i);
    return near_;
  }
  const auto consider = [&](uint32_t index) {
    const Vec2 offset = glm::abs(members_[index].position - point);
    const float own_reach = still_reach + speeds_[index] * seconds;
    if (offset.x <= own_reach && offset.y <= own_reach) near_.push_back(index);
  };
  for (int32_t row = bottom; row <= top; ++row) {
    // Index 0 sorts first within a square, so no entry of the square at `left` is skipped.
    auto entry = std::ranges::lower_bound(entries_, Entry{row, left, 0});
    for (; entry != entries_.end() && entry->row == row && entry->column <= right; ++entry) consider(entry->index);
  }
  for (const uint32_t index : lone_) consider(index);
  std::ranges::sort(near_);
  return near_;
}

}  // namespace bedside
