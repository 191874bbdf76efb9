/*
 * Lines up the active child widgets of a layout in a row, a column or wrapped columns, and slides
 * such a layout within a list under the thumb. Arranging takes two passes over the same members:
 * one measures their extent and may resize the layout, the next places them. Every scroll movement
 * ends in `ScrollTo`, which keeps the offset in range; touches set the speed that `OnFrame` then
 * lets run down.
 */
#include "engine/ui/layout.h"

#include "engine/core/time.h"

namespace bedside::ui {
namespace {

void ArrangeInColumns(Layout& layout) {
  const auto for_each_member = [&](auto visit) {
    Vec2 corner(0);  // From the upper corner at the anchor, inward and down.
    float width = 0;
    for (const Object* child : layout.object().Children()) {
      Widget* member = child->IsActiveSelf() ? child->Get<Widget>() : nullptr;
      if (!member) continue;
      // A member taller than `wrap_length` still gets the top of a column, as only a corner
      // already below the top wraps. With a length of 100, spacing 10 and members 40 high, the
      // second ends at 90 and stays; the third would end at 140 and starts a new column.
      if (corner.y > 0 && corner.y + member->size().y > layout.wrap_length) {
        corner = {corner.x + width + layout.spacing, 0};
        width = 0;
      }
      visit(*member, corner);
      corner.y += member->size().y + layout.spacing;
      width = std::max(width, member->size().x);
    }
  };

  Vec2 extent(0);
  for_each_member([&](const Widget& member, Vec2 corner) { extent = glm::max(extent, corner + member.size()); });
  if (extent != layout.size()) layout.Resize(extent);
  const auto from_corner = layout.placement().anchor_low.x > 0.5f ? TopRight : TopLeft;
  for_each_member([&](Widget& member, Vec2 corner) {
    const Placement placement = from_corner(corner, member.size());
    if (placement != member.placement()) member.Place(placement);
  });
}

}  // namespace

void Layout::Arrange() {
  if (wrap_length > 0) return ArrangeInColumns(*this);
  const int along = direction == Direction::Row ? 0 : 1, across = 1 - along;
  const auto for_each_member = [&](auto visit) {
    for (const Object* child : object().Children()) {
      Widget* widget = child->IsActiveSelf() ? child->Get<Widget>() : nullptr;
      // Members stretched along the axis are neither measured nor moved.
      if (widget && widget->placement().anchor_low[along] == widget->placement().anchor_high[along]) visit(*widget);
    }
  };

  Vec2 extent(0);
  // Cancels the gap counted after the last member; with no members the extent stays negative until
  // it is clamped to 0 below.
  extent[along] = -spacing;
  for_each_member([&](const Widget& member) {
    extent[along] += member.size()[along] + spacing;
    extent[across] = std::max(extent[across], member.placement().size[across]);
  });
  extent = glm::max(extent, Vec2(0));
  if (hugs) {
    Vec2 wanted = extent + 2.0f * padding;
    // A layout stretched across its line keeps its present size there, and hugs its members only
    // along it.
    if (placement().anchor_low[across] != placement().anchor_high[across]) wanted[across] = size()[across];
    if (wanted != size()) Resize(wanted);
  }

  // A column runs down from the top, against y. Three members of 20 with spacing 5 span 70, so
  // their centres lie at 25, 0 and -25.
  const float way = direction == Direction::Row ? 1 : -1;
  float start = -extent[along] / 2;
  for_each_member([&](Widget& member) {
    Placement placement = member.placement();
    placement.anchor_low[along] = placement.anchor_high[along] = 0.5f;
    placement.offset[along] = way * (start + member.size()[along] / 2);
    if (placement != member.placement()) member.Place(placement);
    start += member.size()[along] + spacing;
  });
}

void ScrollList::ScrollTo(float offset) {
  // Content shorter than the list has no overhang to scroll; the inner `max` keeps the upper bound
  // from falling below the lower, which `std::clamp` requires.
  offset_ = std::clamp(offset, 0.0f, std::max(Overhang(), 0.0f));
  Placement placement = content->placement();
  placement.offset = Way() * offset_;
  if (placement != content->placement()) content->Place(placement);
}

void ScrollList::Reveal(const Widget& member) {
  // Arranged first, since the positions read below must be current. Taking the member's place
  // along `Way()` from the offset brings its origin to the list's own, as far as the range allows:
  // at offset 100 and place -60, it scrolls to 160.
  content->Arrange();
  speed_ = 0;
  ScrollTo(offset_ - glm::dot(Vec2(content->object().LocalPosition() + member.object().LocalPosition()), Way()));
}

void ScrollList::OnTouchBegin(Vec2 point) {
  held_ = true;
  thumb_ = point;
  speed_ = 0;
}

void ScrollList::OnTouchMove(Vec2 point) {
  constexpr float kSmoothing = 0.4f;
  const float moved = glm::dot(point - std::exchange(thumb_, point), Way());
  ScrollTo(offset_ + moved);
  // Blends in 0.4 of the newest speed, so one jerky frame doesn't decide the glide; a frame of no
  // length would divide by zero.
  if (Time::UnscaledDelta() > 0) speed_ = Lerp(speed_, moved / Time::UnscaledDelta(), kSmoothing);
}

void ScrollList::OnFrame() {
  constexpr float kFriction = 4, kRestingSpeed = 5, kUnseen = 1;
  if (!content) return;
  if (more) more->object().SetActive(Overhang() - offset_ > kUnseen);
  if (held_) return;
  // Exponential decay slows the glide alike at any frame rate, to about 37% each quarter second,
  // until it rests at 5 units a second.
  speed_ = std::abs(speed_) > kRestingSpeed ? speed_ * std::exp(-kFriction * Time::UnscaledDelta()) : 0;
  ScrollTo(offset_ + speed_ * Time::UnscaledDelta());
}

}  // namespace bedside::ui
