/*
 * Positions and sizes widgets from their placements, parent first and then down the tree. A new
 * size places the widgets below it again; a new centre only moves this widget's object.
 */
#include "engine/ui/widget.h"

#include "engine/core/input.h"
#include "engine/ui/canvas.h"

namespace bedside::ui {

void Widget::Place(const Placement& placement) {
  placement_ = placement;
  const Widget* parent = object().Parent() ? object().Parent()->GetInParents<Widget>() : nullptr;
  const Vec2 room = parent ? parent->size_ : Vec2(0);
  if (const Vec2 centre = placement.CentreIn(room); centre != centre_) {
    object().SetLocalPosition(object().LocalPosition() + Vec3(centre - centre_, 0));
    centre_ = centre;
  }
  if (const Vec2 size = placement.SizeIn(room); size != size_) {
    size_ = size;
    PlaceChildren(object());
  }
}

void Widget::PlaceChildren(const Object& parent) {
  for (const Object* child : parent.Children()) {
    if (Widget* widget = child->Get<Widget>()) {
      widget->Place(widget->placement_);
    } else {
      // An object without a widget is passed through, so that widgets deeper down are still
      // placed.
      PlaceChildren(*child);
    }
  }
}

void Widget::Resize(Vec2 size) {
  Placement resized = placement_;
  // Adds only the difference: going from 100 to 130 wide, the placement's own size grows by 30,
  // whatever it held.
  resized.size += size - size_;
  Place(resized);
}

Vec2 Widget::ScreenPosition() const { return ToPixels(ToClip(*this), Vec2(0)); }

bool Widget::Covers(Vec2 point) const {
  constexpr float kSmallestTarget = 44;
  // Halved because points run from the centre: a button of 20 by 60 reaches 22 and 30.
  const Vec2 reach = glm::max(size_, Vec2(TakesTouches() ? kSmallestTarget : 0)) / 2.0f;
  return std::abs(point.x) <= reach.x && std::abs(point.y) <= reach.y;
}

}  // namespace bedside::ui
