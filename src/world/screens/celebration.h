/// The trimmings that reward screens share.
#pragma once

#include "engine/ui/theme.h"

namespace bedside {

class ParticleEmitter;
class PressMeAnimationAD;

namespace ui {

/// Spokes of light round the middle of the placement. Turn its object, or add a BeamsRotation to it.
Widget& AddRays(Parent parent, const Placement& placement, Color color, int count = 12);
/// A soft disc of light.
Widget& AddGlow(Parent parent, const Placement& placement, Color color);
/// A banner with a headline; returns the text, whose parent object is the banner.
Text& AddRibbon(Parent parent, const Placement& placement, std::string text, Color color);
/// A particle preset that plays over the screens, from the parent's middle.
ParticleEmitter& AddBurst(Parent parent, std::string_view preset);

/// A button named "Watch" with the video mark, which asks to be pressed.
struct WatchButton {
  Object* holder;  ///< Show, hide and pop this.
  Button* button;
  PressMeAnimationAD* pulse;
};
WatchButton AddWatchButton(Parent parent, const Placement& placement, const std::string& caption);

}  // namespace ui
}  // namespace bedside
