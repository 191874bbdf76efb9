/// Rows, columns and lists that scroll.
#pragma once

#include "engine/ui/widget.h"

namespace bedside::ui {

enum class Direction { Row, Column };

/// Lines up its active children, centred, and closes the gap when one is hidden. A child that stretches along the line,
/// such as a background, is left alone.
class Layout final : public Widget {
 public:
  Direction direction = Direction::Column;
  float spacing = 0;
  Vec2 padding{0};
  /// Takes the size of its members and the padding. Anchored to an edge, it then grows away from that edge.
  bool hugs = true;
  /// Above 0, a column that would grow longer goes on in another, on the side away from its anchor.
  float wrap_length = 0;

  /// Happens by itself at the end of each frame.
  void Arrange();

  void OnEnable() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }
};

/// A window on a layout, which the thumb drags and flings. A drag that begins on a button scrolls and does not click.
class ScrollList final : public Widget {
 public:
  ScrollList() { clips = true; }

  Layout* content = nullptr;  ///< A child, anchored to the top or the left.
  /// A sign at the window's far end that shows while more of the content lies past it, so that a row that is cut off
  /// there reads as one to scroll to. May be null.
  Widget* more = nullptr;

  /// Units from the start.
  float offset() const { return offset_; }
  void ScrollTo(float offset);
  /// Brings a member of the content as near to the middle as the ends allow.
  void Reveal(const Widget& member);

  bool TakesTouches() const override { return true; }
  bool TakesDrags() const override { return true; }
  void OnTouchBegin(Vec2 point) override;
  void OnTouchMove(Vec2 point) override;
  void OnTouchEnd(bool) override { held_ = false; }
  void OnFrame() override;

 private:
  /// The way that the content moves as the offset grows.
  Vec2 Way() const { return content->direction == Direction::Row ? Vec2(-1, 0) : Vec2(0, 1); }
  /// Units of the content past the window's far end.
  float Overhang() const { return glm::dot(content->size() - size(), glm::abs(Way())); }

  float offset_ = 0, speed_ = 0;
  Vec2 thumb_{0};
  bool held_ = false;
};

}  // namespace bedside::ui
