/// Hands the thumb to the topmost widget under it: screens first, then labels in the world, and last the joystick.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace bedside::ui {

class Button;
class Widget;

/// The widget that would take or block a touch at that pixel. Pictures and texts let touches through.
Widget* WidgetAt(Vec2 pixel);
inline bool IsOverUi(Vec2 pixel) { return WidgetAt(pixel) != nullptr; }

struct ReachableButton {
  Button* button;
  Vec2 pixel;  ///< Where to tap it.
};

/// The buttons that a tap would click right now, topmost first.
std::vector<ReachableButton> ReachableButtons();

/// Raised at the start of each frame of a touch that no widget took, with whether it is still held and its pixel.
Event<bool, Vec2>& FreeTouch();

/// A canvas calls this; an application without one does no UI work at all.
void StartRoutingTouches();

}  // namespace bedside::ui
