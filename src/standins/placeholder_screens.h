/// What the ad and consent stand-ins put on the screen. Each is a root object that outlives the scene.
#pragma once

#include <functional>

namespace bedside {

class Object;

inline constexpr float kPlaceholderAdSeconds = 3;

/// Covers the screen, takes every touch, counts down and destroys itself. A rewarded one has a "Close" button.
Object& OpenPlaceholderAd(bool rewarded, std::function<void(bool watched_to_the_end)> closed);
/// A strip along the bottom edge. While it is active, the game's screens end above it.
Object& OpenPlaceholderBanner();
Object& OpenPlaceholderRectangle();
/// Has the buttons "Accept" and "Decline", and destroys itself at either.
Object& OpenConsentForm(std::function<void(bool accepted)> answered);

}  // namespace bedside
