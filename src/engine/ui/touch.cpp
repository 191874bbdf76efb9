/*
 * Routes the single touch to one widget at a time, and answers which widget or button lies under a
 * pixel. When the touch goes down, the topmost target decides its fate: it is held by a widget,
 * swallowed by one that merely blocks, or free for the listeners of FreeTouch. That choice lasts
 * until the next touch begins, though a drag may pass from the first holder to a scrolling
 * ancestor.
 */
#include "engine/ui/touch.h"

#include "engine/core/input.h"
#include "engine/core/per_app.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace bedside::ui {
namespace {

/// Everything that takes or blocks touches, topmost first.
std::vector<PlacedWidget> Targets() {
  std::vector<PlacedWidget> targets;
  for (Space space : {Space::Floor, Space::Billboard, Space::Screen}) {
    for (const PlacedWidget& placed : PlaceWidgets(space)) {
      if (placed.widget->blocks_touches || placed.widget->TakesTouches()) targets.push_back(placed);
    }
  }
  // Targets are gathered floor first and screen last, so reversing puts the screen's widgets ahead
  // of those in the world.
  std::ranges::reverse(targets);
  return targets;
}

// The result points into the given list, which has to outlive it. A pixel outside a target's
// window falls through to whatever lies below.
const PlacedWidget* TargetAt(const std::vector<PlacedWidget>& targets, Vec2 pixel) {
  for (const PlacedWidget& target : targets) {
    const Vec4 window = target.window.value_or(Vec4(0, 0, Screen::Size()));
    if (pixel.x < window.x || pixel.y < window.y || pixel.x > window.z || pixel.y > window.w) continue;
    const std::optional<Vec2> point = FromPixels(target.to_clip, pixel);
    if (point && target.widget->Covers(*point)) return &target;
  }
  return nullptr;
}

// Checks the widget and all its ancestors, so switching off a panel's interactable also silences
// the buttons in it.
bool StillAnswers(const Widget& widget) {
  for (const Object* object = &widget.object(); object; object = object->Parent()) {
    if (const Widget* above = object->Get<Widget>(); above && !above->interactable) return false;
  }
  return widget.IsActiveAndEnabled();
}

Widget* DragTaker(const Widget& widget) {
  for (const Object* object = &widget.object(); object; object = object->Parent()) {
    if (Widget* above = object->Get<Widget>(); above && above->TakesDrags()) return above;
  }
  return nullptr;
}

class TouchRouter final : public System {
 public:
  void OnFrameBegin() override {
    if (Input::WentDown()) Begin();
    if (!Input::IsHeld() && !Input::WentUp()) return;
    if (is_free_) return free_touch(Input::IsHeld(), Input::Position());

    // A holder that was hidden or disabled in mid-touch is let go as not lifted, before it could
    // receive another move.
    if (holder_ && !StillAnswers(*holder_)) End(false);
    HandOverDrag();
    if (holder_) holder_->OnTouchMove(ThumbIn(*holder_));
    if (Input::WentUp()) End(true);
  }

  Event<bool, Vec2> free_touch;

 private:
  static Vec2 ThumbIn(const Widget& widget) {
    // Where the pixel has no point on the widget's plane, the thumb counts as a million units
    // away, far outside it.
    constexpr Vec2 kNowhere(1e6f);
    return FromPixels(ToClip(widget), Input::Position()).value_or(kNowhere);
  }

  void Begin() {
    began_at_ = Input::Position();
    Widget* widget = WidgetAt(began_at_);
    // A blocker leaves the touch without a holder but not free, so the world does not hear of it.
    // Its drag taker is still remembered, so a drag that starts on a blocker inside a list can
    // scroll.
    is_free_ = !widget;
    drag_taker_ = widget ? DragTaker(*widget) : nullptr;
    if (widget) Give(*widget);
  }

  void Give(Widget& widget) {
    if (!widget.TakesTouches() || !StillAnswers(widget)) return;
    holder_ = &widget;
    widget.OnTouchBegin(ThumbIn(widget));
  }

  void HandOverDrag() {
    constexpr float kDragThreshold = 12;  // Canvas units.
    if (!drag_taker_ || drag_taker_.get() == holder_.get()) return;
    // At 2 pixels per unit the thumb must be 24 pixels from where it began; until then it remains
    // a press.
    if (glm::distance(Input::Position(), began_at_) < kDragThreshold * PixelsPerUnit()) return;
    // The old holder ends as not lifted before the taker begins. The taker begins at the thumb's
    // present position, and the exchange lets this happen once per touch.
    End(false);
    if (Widget* taker = std::exchange(drag_taker_, nullptr)) Give(*taker);
  }

  void End(bool lifted) {
    // Cleared before the call, so code run by OnTouchEnd finds the touch already released.
    if (Widget* holder = std::exchange(holder_, nullptr)) holder->OnTouchEnd(lifted);
  }

  Ref<Widget> holder_, drag_taker_;
  Vec2 began_at_{0};
  bool is_free_ = true;
};

}  // namespace

Widget* WidgetAt(Vec2 pixel) {
  const std::vector<PlacedWidget> targets = Targets();
  const PlacedWidget* target = TargetAt(targets, pixel);
  return target ? target->widget : nullptr;
}

// Tries up to five points and reports the first where the button itself is the topmost target. On
// a button of 220 by 68 these are the centre, 27.2 above and below it, and 88 to either side.
std::vector<ReachableButton> ReachableButtons() {
  // The centre first; a button may be half scrolled away or have something over its middle.
  constexpr Vec2 kSamples[] = {{0, 0}, {0, 0.4f}, {0, -0.4f}, {0.4f, 0}, {-0.4f, 0}};
  const std::vector<PlacedWidget> targets = Targets();
  std::vector<ReachableButton> reachable;
  for (const PlacedWidget& target : targets) {
    auto* button = dynamic_cast<Button*>(target.widget);
    if (!button || !target.interactable) continue;
    for (Vec2 sample : kSamples) {
      const Vec2 pixel = ToPixels(target.to_clip, sample * button->size());
      // Compares addresses within one list, so the loop must go by reference and over the same
      // targets.
      if (TargetAt(targets, pixel) != &target) continue;
      reachable.push_back({button, pixel});
      break;
    }
  }
  return reachable;
}

Event<bool, Vec2>& FreeTouch() { return PerApp<TouchRouter>().free_touch; }

void StartRoutingTouches() { PerApp<TouchRouter>(); }

}  // namespace bedside::ui
