/// The base of the UI: an anchored rectangle on an ordinary object, centred on it. A bare one groups its children.
///
/// An object has one widget at most. Children are drawn over their parent, in order. Move, turn and scale a widget
/// through its object: on a screen canvas, `object().Position()` is in the UI camera's world units.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/placement.h"

namespace bedside::ui {

class Widget : public Component {
 public:
  float alpha = 1;  ///< Of this widget and all under it.
  /// A touch stops here, and reaches neither what lies behind nor the joystick.
  bool blocks_touches = false;
  /// When false, no button or list in this widget answers, though each still blocks.
  bool interactable = true;
  /// Children show and take touches only inside this rectangle. For screen canvases.
  bool clips = false;
  /// World labels keep out from under it. One of no size, such as a row of buttons, passes that on to its children.
  bool keeps_labels_out = false;
  /// An indicator at the screen's edge that points at something out of view. World labels keep out from under it as
  /// from the HUD, but it hides nothing from the indicators themselves, which are there for what is out of view.
  bool points_off_screen = false;
  /// On a floor canvas, such as the price on a plate: the label layout slides it about inside its parent to where it
  /// shows whole, clear of the screen's edges and of the HUD, whenever it would not where it is placed.
  bool slides_into_view = false;
  /// How far the label layout has slid it from where its placement put it, in its parent's units.
  Vec2 slid{0};
  /// Set by the label layout on one that slides into view while it has no place inside its parent where it would show
  /// whole: it is not drawn, rather than cut, and the indicator at the screen's edge points at it instead.
  bool out_of_view = false;
  /// The indicator at the screen's edge that points at it while it is out of view, which it need not keep clear of.
  Ref<Widget> pointed_at_by;

  /// Moves the object by as much as the placement changes, so whatever a tween has added stays.
  void Place(const Placement& placement);
  void Resize(Vec2 size);
  const Placement& placement() const { return placement_; }
  Vec2 size() const { return size_; }

  void SetActive(bool active) { object().SetActive(active); }
  /// The centre, in pixels from the screen's bottom left.
  Vec2 ScreenPosition() const;

  // What the touch router calls. Points are in the widget's own units, from its centre.
  virtual bool TakesTouches() const { return false; }
  /// Takes over a touch that began on a child once the thumb has moved.
  virtual bool TakesDrags() const { return false; }
  virtual void OnTouchBegin(Vec2 /*point*/) {}
  virtual void OnTouchMove(Vec2 /*point*/) {}
  /// `lifted` is false when the touch was taken away.
  virtual void OnTouchEnd(bool /*lifted*/) {}
  /// For a thumb, so never smaller than a thumb can hit.
  bool Covers(Vec2 point) const;

  /// A scale that is only drawn, so that it disturbs no tween.
  virtual float Squash() const { return 1; }
  virtual bool LooksDisabled() const { return false; }

 private:
  static void PlaceChildren(const Object& parent);

  Placement placement_;
  Vec2 size_{0}, centre_{0};
};

/// An object or a widget, by pointer or by reference.
struct Parent {
  Parent(Object& parent) : object(parent) {}
  Parent(Object* parent) : object(*parent) {}
  Parent(Widget& parent) : object(parent.object()) {}
  Parent(Widget* parent) : object(parent->object()) {}

  Object& object;
};

/// Makes a child object with a widget on it.
template <class T = Widget>
T& Add(Parent parent, std::string name, const Placement& placement = Fill()) {
  T& widget = parent.object.AddChild(std::move(name)).Add<T>();
  widget.Place(placement);
  return widget;
}

}  // namespace bedside::ui
