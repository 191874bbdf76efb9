/// Where a widget sits in its parent. Lengths are canvas units, Y up; a margin counts inward from the edge it names.
#pragma once

#include "engine/core/math.h"

namespace bedside::ui {

struct Placement {
  /// Shares of the parent, from its bottom left. Where the two differ, the widget stretches with the parent.
  Vec2 anchor_low{0.5f}, anchor_high{0.5f};
  Vec2 offset{0};
  Vec2 size{0};  ///< Added to the stretch.

  bool operator==(const Placement&) const = default;
  Vec2 SizeIn(Vec2 parent) const { return glm::max((anchor_high - anchor_low) * parent + size, Vec2(0)); }
  /// From the parent's centre. A widget anchored to an edge keeps its own edge there as it grows.
  Vec2 CentreIn(Vec2 parent) const { return ((anchor_low + anchor_high - 1.0f) / 2.0f) * (parent - size) + offset; }
};

inline Placement Anchored(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }

inline Placement Center(Vec2 offset, Vec2 size) { return Anchored({0.5f, 0.5f}, offset, size); }
/// Centred; also all that a member of a row or a column needs.
inline Placement Sized(float width, float height) { return Center({0, 0}, {width, height}); }

// Along an edge, the other coordinate is an offset from the middle.
inline Placement Top(Vec2 at, Vec2 size) { return Anchored({0.5f, 1}, {at.x, -at.y}, size); }
inline Placement Bottom(Vec2 at, Vec2 size) { return Anchored({0.5f, 0}, at, size); }
inline Placement Left(Vec2 at, Vec2 size) { return Anchored({0, 0.5f}, at, size); }
inline Placement Right(Vec2 at, Vec2 size) { return Anchored({1, 0.5f}, {-at.x, at.y}, size); }
inline Placement TopLeft(Vec2 margin, Vec2 size) { return Anchored({0, 1}, {margin.x, -margin.y}, size); }
inline Placement TopRight(Vec2 margin, Vec2 size) { return Anchored({1, 1}, -margin, size); }
inline Placement BottomLeft(Vec2 margin, Vec2 size) { return Anchored({0, 0}, margin, size); }
inline Placement BottomRight(Vec2 margin, Vec2 size) { return Anchored({1, 0}, {-margin.x, margin.y}, size); }

inline Placement Fill(float left, float top, float right, float bottom) {
  return {{0, 0}, {1, 1}, Vec2(left - right, bottom - top) / 2.0f, -Vec2(left + right, top + bottom)};
}
inline Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
/// As wide as the parent less `sides` at each end, `top` below its upper edge.
inline Placement AcrossTop(float top, float height, float sides = 0) {
  return {{0, 1}, {1, 1}, {0, -top}, {-2 * sides, height}};
}
inline Placement AcrossBottom(float bottom, float height, float sides = 0) {
  return {{0, 0}, {1, 0}, {0, bottom}, {-2 * sides, height}};
}

}  // namespace bedside::ui
