/// Where world labels show on the screen: whole, clear of its edges and of the HUD, and not on top of each other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/bounds.h"

namespace bedside::ui {

class Canvas;
class Widget;

/// Labels keep this many units from the screen's edges, and from each other.
inline constexpr float kLabelMargin = 8;
inline constexpr float kLabelGap = 10;

/// A rectangle of pixels, from the bottom left.
struct PixelBox {
  Vec2 low{0}, high{0};

  Vec2 Size() const { return high - low; }
  Vec2 Centre() const { return (low + high) / 2.0f; }
  PixelBox Moved(Vec2 by) const { return {low + by, high + by}; }
  PixelBox Grown(float by) const { return {low - by, high + by}; }
  bool Overlaps(const PixelBox& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
  }
  bool Inside(const PixelBox& other, float slack = 0) const {
    return glm::all(glm::greaterThanEqual(low, other.low - slack)) &&
           glm::all(glm::lessThanEqual(high, other.high + slack));
  }
};

/// Keeps the movable labels of everything else off a box in its object's own space, as the main camera draws it: the
/// player's character and what he carries. Labels at or below `owner` (its own object unless set) are its own and may
/// lie over it; pinned labels and floor canvases stay put. An empty box keeps nothing off. The box may be in another
/// object's space, such as that of a pad the player is led to.
class LabelKeepOut final : public Component {
 public:
  explicit LabelKeepOut(Bounds box = {}, const Object* owner = nullptr) : box(box), owner(owner) {}

  Bounds box;
  Ref<const Object> owner;
  Ref<const Object> space;  ///< Whose space the box is in, when not its own object's.

  void OnEnable() override;
  void OnDisable() override;
};

/// Moves each billboard that shows by as little as it takes, every frame once the camera has moved: into the part of
/// the screen that labels may use, out from under whatever keeps them out (the HUD, and each `LabelKeepOut` but their
/// own), and apart from the others. One that is pinned, and every floor canvas, stays put and wins; the others make
/// way for it, and share the way between them.
void LayOutLabels();

/// Whether a box shows whole on the screen, above the banner and clear of the HUD, as the screen is now; the margin
/// that labels keep from the edges may be in it.
bool ShowsOnScreen(const PixelBox& box);
/// The shortest move that takes a box on the screen out from under the HUD.
Vec2 ClearOfHud(const PixelBox& box);
/// How far a box must go straight down the screen to come out from under the HUD; 0 while it is clear of it.
float DropClearOfHud(const PixelBox& box);
/// What covers a box as the screen is now, in words: the screen's edge, the banner, a HUD widget by name, or an edge
/// indicator; none while it shows clear, and none while it lies wholly off the screen, where the indicators point. The
/// indicator that points at it, if given, goes the frame after it comes into view, and hides nothing.
std::optional<std::string> WhatCovers(const PixelBox& box, const Widget* pointedAtBy = nullptr);

/// Where the plates and pads on the floor and the boxes that labels are kept off show now: what an edge indicator keeps
/// off too.
std::vector<PixelBox> GroundKeptClear();

/// The HUD widget that lies over a box as the screen is now, in words; none while it lies clear of them all. The
/// edges, the banner and the edge indicators are not asked.
std::optional<std::string> HudOver(const PixelBox& box);
/// The edge indicator that lies over a box as the screen is now, in words; none while none does. The one that points
/// at it, if given, does not count.
std::optional<std::string> IndicatorOver(const PixelBox& box, const Widget* pointedAtBy = nullptr);
/// The world label, bubble or tip that lies over a box as the layout has left them, in words; none while none does.
/// Those at or under `owner` are its own and do not count.
std::optional<std::string> WorldLabelOver(const PixelBox& box, const Object* owner);

/// Where a widget of a world canvas shows on the screen; none while it is behind the camera or has no size.
std::optional<PixelBox> ShownBoxOf(const Widget& widget);
/// Where a world canvas shows, all it places, as the layout has left it.
std::optional<PixelBox> ShownBoxOf(const Canvas& canvas);
/// Where a box in some space shows through the main camera, given that space's matrix to the world.
std::optional<PixelBox> ShownBoxOf(const Mat4& toWorld, const Bounds& local);

/// What is wrong with the labels as they show now, one line for each fault, for the playtest's check.
std::vector<std::string> LabelLayoutFaults();

}  // namespace bedside::ui
