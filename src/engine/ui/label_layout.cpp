#include "engine/ui/label_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/per_app.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"

namespace bedside::ui {
namespace {

/// Rounds of making way: each settles what the one before it stirred up.
constexpr int kRounds = 16;
/// Labels are wider than they are high, so they make way upwards or downwards unless sideways is much shorter.
constexpr float kRatherVertical = 1.5f;

struct Shown {
  Canvas* canvas;
  PixelBox box;  ///< Where it would be without the layout.
  bool movable;
  Vec2 nudge{0};
  /// The keep-outs that it keeps out from under as well as what does not move, when it is movable: all of them but
  /// its own, which only a few labels have.
  bool ownsKeptOffs = false;
  std::vector<PixelBox> ownKeptOffs;

  PixelBox Now() const { return box.Moved(nudge); }
};

/// Boxes from two lists, the first one's first, as one.
struct Boxes {
  std::span<const PixelBox> first, second;

  template <typename Each>
  void ForEach(Each&& each) const {
    for (const PixelBox& box : first) each(box);
    for (const PixelBox& box : second) each(box);
  }
  bool AnyOverlaps(const PixelBox& box) const {
    const auto meets = [&](const PixelBox& other) { return box.Overlaps(other); };
    return std::ranges::any_of(first, meets) || std::ranges::any_of(second, meets);
  }
};

struct EnabledKeepOuts {
  std::vector<LabelKeepOut*> members;
};

/// A keep-out as the main camera draws it, with whose labels may lie over it.
struct KeptOff {
  PixelBox box;
  const Object* owner;
};

std::vector<KeptOff> KeptOffs() {
  std::vector<KeptOff> kept;
  for (const LabelKeepOut* keepOut : PerApp<EnabledKeepOuts>().members) {
    const Bounds& local = keepOut->box;
    if (glm::any(glm::lessThanEqual(local.max - local.min, Vec3(0)))) continue;
    const Object& space = keepOut->space ? *keepOut->space : keepOut->object();
    if (!space.IsActive()) continue;
    const std::optional<PixelBox> box = ShownBoxOf(space.WorldMatrix(), local);
    if (!box) continue;
    const Object* owner = keepOut->owner ? keepOut->owner.get() : &keepOut->object();
    kept.push_back({*box, owner});
  }
  return kept;
}

/// Whether the canvas belongs to the keep-out's owner.
bool IsOwnedBy(const Canvas& canvas, const KeptOff& kept) {
  return &canvas.object() == kept.owner || canvas.object().IsUnder(*kept.owner);
}

/// The canvas's object and all above it, into `owners`: whose keep-outs its labels may lie over.
void OwnersOf(const Canvas& canvas, std::vector<const Object*>& owners) {
  owners.clear();
  for (const Object* at = &canvas.object(); at; at = at->Parent()) owners.push_back(at);
}

std::optional<PixelBox> BoxOf(std::span<const PlacedWidget> placed) {
  PixelBox box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const PlacedWidget& widget : placed) {
    if (widget.alpha <= 0 || widget.widget->size() == Vec2(0)) continue;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
      const Vec4 clip = widget.to_clip * Vec4(corner * widget.widget->size() / 2.0f, 0, 1);
      if (clip.w <= 0) return std::nullopt;
      const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size();
      box.low = glm::min(box.low, pixel);
      box.high = glm::max(box.high, pixel);
    }
  }
  if (box.low.x > box.high.x) return std::nullopt;
  return box;
}

std::optional<PixelBox> BoxOf(const PlacedWidget& widget) { return BoxOf(std::span(&widget, 1)); }

/// The screen less its margins and the banner.
PixelBox Usable() {
  const float unit = PixelsPerUnit();
  return {Vec2(kLabelMargin, kLabelMargin + BottomInset()) * unit, Screen::Size() - kLabelMargin * unit};
}

/// Each widget that shows on the active canvases of `space`, given with all that its canvas places.
template <typename Each>
void ForEachShown(const MainView& view, Space space, Each&& each) {
  std::vector<PlacedWidget> placed;
  for (const Canvas* canvas : EnabledCanvases()) {
    if (canvas->space() != space || !canvas->IsActiveAndEnabled()) continue;
    PlaceDrawnCanvas(*canvas, view, placed);
    for (const PlacedWidget& widget : placed) {
      // One that the layout hides is still the layout's to place.
      if (widget.alpha <= 0 && !widget.widget->out_of_view) continue;
      each(widget, placed);
    }
  }
}

/// Each widget that shows, with `mark` set, on the active canvases of `space`, given with all that its canvas places.
template <typename Each>
void ForEachMarked(const MainView& view, Space space, bool Widget::*mark, Each&& each) {
  ForEachShown(view, space, [&](const PlacedWidget& widget, const std::vector<PlacedWidget>& placed) {
    if (widget.widget->*mark) each(widget, placed);
  });
}

/// Something on the screen canvases that labels keep out from under, with what it is for the checks.
struct KeepOutBox {
  PixelBox box;
  std::string name;
  bool points_off_screen;
  const Widget* marked;  ///< The widget that keeps labels out.
};

/// What the HUD shows and labels keep out from under, and the indicators at the screen's edge that show.
std::vector<KeepOutBox> NamedKeepOuts(const MainView& view) {
  std::vector<KeepOutBox> boxes, indicators;
  std::vector<PlacedWidget> parts;
  const auto keep = [&parts](std::vector<KeepOutBox>& into, const PlacedWidget& widget,
                             const std::vector<PlacedWidget>& placed) {
    const bool indicator = widget.widget->points_off_screen;
    // With whatever of its children sticks out of it, such as a counter's icon.
    const bool whole = widget.widget->size() != Vec2(0);
    parts.clear();
    if (whole) parts.push_back(widget);
    for (const PlacedWidget& child : placed) {
      if (child.widget->object().Parent() != &widget.widget->object() || child.alpha <= 0) continue;
      if (whole) {
        parts.push_back(child);
      } else if (const auto box = BoxOf(child)) {
        into.push_back({*box, child.widget->object().name, indicator, widget.widget});
      }
    }
    if (const auto box = whole ? BoxOf(parts) : std::nullopt)
      into.push_back({*box, widget.widget->object().name, indicator, widget.widget});
  };
  // The HUD is placed once for both; the indicators come after what keeps labels out.
  ForEachShown(view, Space::Screen, [&](const PlacedWidget& widget, const std::vector<PlacedWidget>& placed) {
    if (widget.widget->keeps_labels_out) keep(boxes, widget, placed);
    if (widget.widget->points_off_screen) keep(indicators, widget, placed);
  });
  boxes.insert(boxes.end(), indicators.begin(), indicators.end());
  return boxes;
}

/// The boxes that labels keep out from under; the edge indicators among them only if asked.
std::vector<PixelBox> KeepOuts(const MainView& view, bool indicators = true) {
  std::vector<PixelBox> boxes;
  for (const KeepOutBox& keepOut : NamedKeepOuts(view)) {
    if (indicators || !keepOut.points_off_screen) boxes.push_back(keepOut.box);
  }
  return boxes;
}

/// The billboards and floor canvases that show at all, as they would be without the layout.
std::vector<Shown> ShownLabels(const MainView& view) {
  const PixelBox screen{Vec2(0), Screen::Size()};
  std::vector<Shown> shown;
  std::vector<PlacedWidget> placed;
  for (Canvas* canvas : EnabledCanvases()) {
    if (canvas->space() == Space::Screen || !canvas->IsActiveAndEnabled()) continue;
    if (canvas->object().WorldScale().x <= 0) continue;
    const Vec2 nudge = canvas->Nudge();
    canvas->SetNudge(Vec2(0));
    PlaceDrawnCanvas(*canvas, view, placed);
    const std::optional<PixelBox> box = BoxOf(placed);
    canvas->SetNudge(nudge);
    if (!box || !box->Overlaps(screen)) continue;
    shown.push_back({canvas, *box, canvas->space() == Space::Billboard && !canvas->pinned, nudge});
  }
  return shown;
}

/// The move that takes `box` off `other`, up or down, or sideways.
Vec2 WayOff(const PixelBox& box, const PixelBox& other, bool vertically, bool goes_up, bool goes_right) {
  if (vertically) return {0, goes_up ? other.high.y - box.low.y : other.low.y - box.high.y};
  return {goes_right ? other.high.x - box.low.x : other.low.x - box.high.x, 0};
}

/// Within the usable part of the screen, wherever it fits.
Vec2 Inside(const PixelBox& box, const PixelBox& usable) {
  Vec2 move(0);
  for (int axis = 0; axis < 2; ++axis) {
    if (box.Size()[axis] > usable.Size()[axis]) continue;
    move[axis] = std::max(usable.low[axis] - box.low[axis], 0.f) + std::min(usable.high[axis] - box.high[axis], 0.f);
  }
  return move;
}

/// The shortest move that takes `box` out from under all of them and keeps it on the screen: off one side of one, or
/// off a corner made by two; none if there is no such move.
Vec2 ClearOf(const PixelBox& box, const Boxes& keepOuts, const PixelBox& usable) {
  const auto isUnder = [&](const PixelBox& moved) { return keepOuts.AnyOverlaps(moved); };
  if (!isUnder(box)) return Vec2(0);
  // Near ones first; where they leave no room, from the edges of all of them and of the screen.
  for (const bool near : {true, false}) {
    std::vector<float> across{0, usable.low.x - box.low.x, usable.high.x - box.high.x};
    std::vector<float> along{0, usable.low.y - box.low.y, usable.high.y - box.high.y};
    keepOuts.ForEach([&](const PixelBox& keepOut) {
      if (near && !box.Overlaps(keepOut.Grown(box.Size().x + box.Size().y))) return;
      across.insert(across.end(), {keepOut.high.x - box.low.x, keepOut.low.x - box.high.x});
      along.insert(along.end(), {keepOut.high.y - box.low.y, keepOut.low.y - box.high.y});
    });
    std::optional<Vec2> best;
    for (const float x : across) {
      for (const float y : along) {
        const Vec2 move(x, y);
        if (best && glm::length(move) >= glm::length(*best)) continue;
        const PixelBox moved = box.Moved(move);
        if (glm::length(Inside(moved, usable)) > 1 || isUnder(moved)) continue;
        best = move;
      }
    }
    if (best) return *best;
  }
  return Vec2(0);
}

/// Whole where labels may show, and clear of the HUD.
bool ShowsClear(const PixelBox& box, const PixelBox& usable, const std::vector<PixelBox>& keepOuts) {
  return box.Inside(usable) &&
         std::ranges::none_of(keepOuts, [&](const PixelBox& keepOut) { return box.Overlaps(keepOut); });
}

/// A widget of a floor canvas that may slide about inside its parent, as it shows now.
struct Slider {
  Widget* widget;
  Mat4 to_clip;
  Mat4 parent_to_clip;
  Vec2 parent_size;
  PixelBox box;
};

std::vector<Slider> Sliders(const MainView& view) {
  std::vector<Slider> sliders;
  ForEachMarked(view, Space::Floor, &Widget::slides_into_view,
                [&](const PlacedWidget& widget, const std::vector<PlacedWidget>& placed) {
                  const Object* above = widget.widget->object().Parent();
                  const Widget* parent = above ? above->GetInParents<Widget>() : nullptr;
                  const auto found = std::ranges::find(placed, parent, &PlacedWidget::widget);
                  PlacedWidget shown = widget;
                  if (widget.widget->out_of_view) shown.alpha = 1;
                  const std::optional<PixelBox> box = BoxOf(shown);
                  if (!parent || found == placed.end() || !box) return;
                  sliders.push_back({widget.widget, widget.to_clip, found->to_clip, parent->size(), *box});
                });
  return sliders;
}

/// Of the places inside its parent where it shows clear, the one nearest to where its placement puts it, as the slide
/// from there in the parent's units; none if there is no such place.
std::optional<Vec2> ClearSlide(const Slider& slider, const PixelBox& usable, const std::vector<PixelBox>& keepOuts) {
  const Widget& widget = *slider.widget;
  const Vec2 now = widget.placement().CentreIn(slider.parent_size), home = now - widget.slid;
  // Each place is seen exactly as it would show, slant and all: a place foreseen a pixel wrong would be taken, found a
  // pixel out the next frame, and left for another, frame after frame.
  const Mat4 from_parent = glm::inverse(slider.parent_to_clip);
  const auto boxAt = [&](Vec2 centre) {
    const Mat4 moved = slider.parent_to_clip * glm::translate(Mat4(1), Vec3(centre - now, 0)) * from_parent;
    return BoxOf(PlacedWidget{.widget = slider.widget, .to_clip = moved * slider.to_clip});
  };
  const auto clearAt = [&](Vec2 centre) {
    const std::optional<PixelBox> box = boxAt(centre);
    return box && ShowsClear(*box, usable, keepOuts);
  };
  const Vec3 scale = widget.object().LocalScale();
  const Vec2 room = glm::max((slider.parent_size - widget.size() * Vec2(scale.x, scale.y)) / 2.f, Vec2(0));
  const auto within = [&](Vec2 centre) { return glm::clamp(centre, -room, room); };
  if (clearAt(home)) return Vec2(0);

  // Most often the shortest way into view and out from under the HUD will do, turned into the parent's units.
  const std::optional<PixelBox> homeBox = boxAt(home);
  if (!homeBox) return std::nullopt;
  const PixelBox& atHome = *homeBox;
  const Vec2 inside = Inside(atHome, usable);
  const Vec2 pixels = inside + ClearOf(atHome.Moved(inside), Boxes{keepOuts, {}}, usable);
  const Vec2 homePixel = ToPixels(slider.parent_to_clip, home);
  const Vec2 perUnit{glm::length(ToPixels(slider.parent_to_clip, home + Vec2(1, 0)) - homePixel),
                     glm::length(ToPixels(slider.parent_to_clip, home + Vec2(0, 1)) - homePixel)};
  std::optional<Vec2> best;
  if (glm::all(glm::greaterThan(perUnit, Vec2(0)))) {
    const Vec2 centre = within(home + pixels / perUnit);
    if (clearAt(centre)) best = centre;
  }
  if (best) return *best - home;
  // Else the nearest of a few places all over the parent, and from there as near home as it still shows clear, so
  // that the price follows its plate smoothly rather than from one of those places to the next.
  constexpr int kSteps = 12, kHalvings = 10;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      const Vec2 centre = glm::mix(-room, room, Vec2(i, j) / float(kSteps));
      if (best && glm::distance(centre, home) >= glm::distance(*best, home)) continue;
      if (clearAt(centre)) best = centre;
    }
  }
  if (!best) return std::nullopt;
  const Vec2 from = within(home);
  float shown = 1, hidden = 0;
  for (int i = 0; i < kHalvings; ++i) {
    const float half = (shown + hidden) / 2;
    (clearAt(glm::mix(from, *best, half)) ? shown : hidden) = half;
  }
  return glm::mix(from, *best, shown) - home;
}

void Slide(Widget& widget, Vec2 slide) {
  if (slide == widget.slid) return;
  Placement placement = widget.placement();
  placement.offset += slide - widget.slid;
  widget.slid = slide;
  widget.Place(placement);
}

std::string NameOf(const Shown& label) {
  const Object* named = label.canvas->object().Parent() ? label.canvas->object().Parent() : &label.canvas->object();
  const PixelBox box = label.Now();
  return fmt::format("{} ({:.0f}, {:.0f} to {:.0f}, {:.0f})", named->name, box.low.x, box.low.y, box.high.x,
                     box.high.y);
}

}  // namespace

void LabelKeepOut::OnEnable() { PerApp<EnabledKeepOuts>().members.push_back(this); }
void LabelKeepOut::OnDisable() { std::erase(PerApp<EnabledKeepOuts>().members, this); }

void LayOutLabels() {
  const MainView view = TakeMainView();
  const PixelBox usable = Usable();
  const std::vector<KeepOutBox> named = NamedKeepOuts(view);
  std::vector<PixelBox> keepOuts;
  for (const KeepOutBox& keepOut : named) keepOuts.push_back(keepOut.box);
  // A price slides about its plate into view before the plate is laid down for the others to make way for.
  for (const Slider& slider : Sliders(view)) {
    // Not clear of the indicator that points at it, which would otherwise keep it hidden.
    std::vector<PixelBox> others;
    for (const KeepOutBox& keepOut : named) {
      if (keepOut.marked != slider.widget->pointed_at_by.get()) others.push_back(keepOut.box);
    }
    const std::optional<Vec2> slide = ClearSlide(slider, usable, others);
    Slide(*slider.widget, slide.value_or(Vec2(0)));
    slider.widget->out_of_view = !slide;
  }

  std::vector<Shown> shown = ShownLabels(view);
  for (Canvas* canvas : EnabledCanvases()) canvas->SetNudge(Vec2(0));
  const float gap = kLabelGap * PixelsPerUnit();
  // What does not move is kept out from under like the HUD, and so is the player, but by his own labels.
  std::vector<PixelBox> fixed = keepOuts;
  for (Shown& label : shown) {
    label.nudge = Vec2(0);
    if (!label.movable) fixed.push_back(label.box.Grown(gap / 2));
  }
  // The keep-outs, worked out once for all: a label keeps out from under each but its own.
  const std::vector<KeptOff> keptOffs = KeptOffs();
  std::vector<PixelBox> keptBoxes;
  keptBoxes.reserve(keptOffs.size());
  for (const KeptOff& kept : keptOffs) keptBoxes.push_back(kept.box.Grown(gap / 2));
  std::vector<const Object*> owners;
  for (Shown& label : shown) {
    if (!label.movable || keptOffs.empty()) continue;
    OwnersOf(*label.canvas, owners);
    label.ownsKeptOffs = std::ranges::any_of(
        keptOffs, [&](const KeptOff& kept) { return std::ranges::find(owners, kept.owner) != owners.end(); });
    if (!label.ownsKeptOffs) continue;
    for (size_t k = 0; k < keptOffs.size(); ++k) {
      if (std::ranges::find(owners, keptOffs[k].owner) == owners.end()) label.ownKeptOffs.push_back(keptBoxes[k]);
    }
  }
  const auto keptOutOf = [&](const Shown& label) {
    return Boxes{fixed, label.ownsKeptOffs ? label.ownKeptOffs : keptBoxes};
  };

  const auto fitsAt = [&](const Shown& label, Vec2 move) {
    if (!label.movable) return true;
    const PixelBox box = label.Now().Moved(move);
    if (glm::length(Inside(box, usable)) > 1) return false;
    return !keptOutOf(label).AnyOverlaps(box.Grown(gap / 2));
  };
  for (int round = 0; round < kRounds; ++round) {
    std::vector<Vec2> before;
    for (const Shown& label : shown) before.push_back(label.nudge);
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        Shown &a = shown[i], &b = shown[j];
        if (!a.movable && !b.movable) continue;
        const PixelBox boxA = a.Now().Grown(gap / 2), boxB = b.Now().Grown(gap / 2);
        if (!boxA.Overlaps(boxB)) continue;
        // Whoever stands higher, or further right, where they would be, keeps that side: the order holds from one
        // frame to the next.
        const Vec2 from = a.box.Centre(), to = b.box.Centre();
        const bool aGoesUp = from.y != to.y ? (from.y > to.y) : (i < j), aGoesRight = (from.x > to.x);
        // Each makes half the way, up or down unless sideways is much shorter; failing that, whatever the edges, the
        // HUD and pinned labels leave: sideways, or all of it made by one.
        const Vec2 overlap = glm::min(boxA.high, boxB.high) - glm::max(boxA.low, boxB.low);
        const bool rather = overlap.y <= overlap.x * kRatherVertical;
        const float share = !b.movable ? 1.f : !a.movable ? 0.f : 0.5f;
        Vec2 way = WayOff(boxA, boxB, rather, aGoesUp, aGoesRight);
        float shareA = share;
        const auto fits = [&](Vec2 move, float byA) { return fitsAt(a, move * byA) && fitsAt(b, -move * (1 - byA)); };
        bool found = fits(way, share);
        for (const bool vertically : {rather, !rather}) {
          for (const float byA : {share, 1.f, 0.f}) {
            if (found || (byA != share && !(a.movable && b.movable))) continue;
            const Vec2 other = WayOff(boxA, boxB, vertically, aGoesUp, aGoesRight);
            if (!fits(other, byA)) continue;
            std::tie(way, shareA, found) = std::tuple(other, byA, true);
          }
        }
        a.nudge += way * shareA;
        b.nudge -= way * (1 - shareA);
      }
    }
    // The screen's edges, the HUD and pinned labels come before the other labels.
    for (Shown& label : shown) {
      if (!label.movable) continue;
      label.nudge += Inside(label.Now(), usable);
      label.nudge += ClearOf(label.Now().Grown(gap / 2), keptOutOf(label), usable.Grown(gap / 2));
    }
    // Most of the time nothing is in the way, and one round shows it.
    if (std::ranges::equal(before, shown, {}, {}, &Shown::nudge)) break;
  }
  // What is still tangled, one label at a time takes the nearest place that is clear of everything else.
  for (Shown& label : shown) {
    if (!label.movable) continue;
    std::vector<PixelBox> others(keptOutOf(label).second.begin(), keptOutOf(label).second.end());
    for (const Shown& other : shown) {
      if (&other != &label) others.push_back(other.Now().Grown(gap / 2));
    }
    label.nudge += ClearOf(label.Now().Grown(gap / 2), Boxes{fixed, others}, usable.Grown(gap / 2));
  }
  for (const Shown& label : shown) {
    if (label.movable) label.canvas->SetNudge(label.nudge);
  }
}

bool ShowsOnScreen(const PixelBox& box) {
  return ShowsClear(box, Usable().Grown(kLabelMargin * PixelsPerUnit()), KeepOuts(TakeMainView(), false));
}

Vec2 ClearOfHud(const PixelBox& box) {
  // Where it is may be partly off the screen, and so may anywhere it goes.
  const PixelBox screen = PixelBox{Vec2(0), Screen::Size()}.Grown(std::max(box.Size().x, box.Size().y));
  return ClearOf(box, Boxes{KeepOuts(TakeMainView(), false), {}}, screen);
}

float DropClearOfHud(const PixelBox& box) {
  const std::vector<PixelBox> keepOuts = KeepOuts(TakeMainView(), false);
  float drop = 0;
  // Each step clears one more of them; below one may lie another.
  for (size_t step = 0; step <= keepOuts.size(); ++step) {
    const PixelBox moved = box.Moved(Vec2(0, -drop));
    float deeper = drop;
    for (const PixelBox& keepOut : keepOuts) {
      if (moved.Overlaps(keepOut)) deeper = std::max(deeper, box.high.y - keepOut.low.y);
    }
    if (deeper == drop) break;
    drop = deeper;
  }
  return drop;
}

std::optional<std::string> WhatCovers(const PixelBox& box, const Widget* pointedAtBy) {
  const PixelBox screen{Vec2(0), Screen::Size()};
  const PixelBox aboveBanner{Vec2(0, BottomInset() * PixelsPerUnit()), Screen::Size()};
  if (!box.Overlaps(aboveBanner)) return std::nullopt;
  constexpr float kSlack = 1;
  const PixelBox inner = box.Grown(-kSlack);
  if (!inner.Inside(screen)) return "is cut at the screen's edge";
  if (!inner.Inside(aboveBanner)) return "is under the banner";
  for (const KeepOutBox& keepOut : NamedKeepOuts(TakeMainView())) {
    if (!inner.Overlaps(keepOut.box) || (pointedAtBy && keepOut.marked == pointedAtBy)) continue;
    return keepOut.points_off_screen ? "is under an edge arrow" : "is under " + keepOut.name;
  }
  return std::nullopt;
}

std::optional<std::string> HudOver(const PixelBox& box) {
  constexpr float kSlack = 1;
  const PixelBox inner = box.Grown(-kSlack);
  for (const KeepOutBox& keepOut : NamedKeepOuts(TakeMainView())) {
    if (!keepOut.points_off_screen && inner.Overlaps(keepOut.box)) return "is under " + keepOut.name;
  }
  return std::nullopt;
}

std::vector<PixelBox> GroundKeptClear() {
  std::vector<PixelBox> boxes;
  // Those just off the screen too, which come into view under an edge arrow as the camera follows the doctor.
  const MainView view = TakeMainView();
  std::vector<PlacedWidget> placed;
  for (const Canvas* canvas : EnabledCanvases()) {
    if (canvas->space() != Space::Floor || !canvas->IsActiveAndEnabled()) continue;
    PlaceDrawnCanvas(*canvas, view, placed);
    if (const std::optional<PixelBox> box = BoxOf(placed)) boxes.push_back(*box);
  }
  for (const KeptOff& kept : KeptOffs()) boxes.push_back(kept.box);
  for (const Sprite* pad : Sprite::Enabled()) {
    if (pad->look != Sprite::Look::Pad || !pad->object().IsActive()) continue;
    const Vec2 half = pad->size / 2.0f;
    const auto box = ShownBoxOf(pad->object().WorldMatrix(), Bounds{{-half.x, 0, -half.y}, {half.x, 0, half.y}});
    if (box) boxes.push_back(*box);
  }
  return boxes;
}

std::optional<std::string> IndicatorOver(const PixelBox& box, const Widget* pointedAtBy) {
  constexpr float kSlack = 1;
  const PixelBox inner = box.Grown(-kSlack);
  for (const KeepOutBox& keepOut : NamedKeepOuts(TakeMainView())) {
    if (keepOut.points_off_screen && keepOut.marked != pointedAtBy && inner.Overlaps(keepOut.box)) {
      return "is under an edge arrow";
    }
  }
  return std::nullopt;
}

std::optional<std::string> WorldLabelOver(const PixelBox& box, const Object* owner) {
  constexpr float kSlack = 1;
  const PixelBox inner = box.Grown(-kSlack);
  for (const Shown& label : ShownLabels(TakeMainView())) {
    if (!label.movable || !label.Now().Overlaps(inner)) continue;
    const Object& object = label.canvas->object();
    if (owner && (&object == owner || object.IsUnder(*owner))) continue;
    return "is under " + NameOf(label);
  }
  return std::nullopt;
}

std::optional<PixelBox> ShownBoxOf(const Canvas& canvas) {
  if (!canvas.IsActiveAndEnabled() || canvas.space() == Space::Screen) return std::nullopt;
  return BoxOf(PlaceCanvas(canvas));
}

std::optional<PixelBox> ShownBoxOf(const Mat4& toWorld, const Bounds& local) {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Mat4 toClip = camera->ViewProjection() * toWorld;
  PixelBox box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                     corner & 4 ? local.max.z : local.min.z);
    const Vec4 clip = toClip * Vec4(point, 1);
    if (clip.w <= 0) return std::nullopt;
    const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size();
    box.low = glm::min(box.low, pixel);
    box.high = glm::max(box.high, pixel);
  }
  return box;
}

std::optional<PixelBox> ShownBoxOf(const Widget& widget) {
  return BoxOf(PlacedWidget{.widget = const_cast<Widget*>(&widget), .to_clip = ToClip(widget)});
}

std::vector<std::string> LabelLayoutFaults() {
  std::vector<std::string> faults;
  const MainView view = TakeMainView();
  const std::vector<Shown> shown = ShownLabels(view);
  const PixelBox usable = Usable();
  const std::vector<PixelBox> keepOuts = KeepOuts(view);
  const std::vector<KeptOff> keptOffs = KeptOffs();
  constexpr float kSlack = 1;
  for (size_t i = 0; i < shown.size(); ++i) {
    const Shown& label = shown[i];
    if (!label.movable) continue;
    const std::string name = NameOf(label);
    if (!label.Now().Inside(usable, kSlack) && glm::all(glm::lessThanEqual(label.Now().Size(), usable.Size()))) {
      faults.push_back(name + " is outside the margin");
    }
    for (const PixelBox& keepOut : keepOuts) {
      if (label.Now().Grown(-kSlack).Overlaps(keepOut)) faults.push_back(name + " is under the HUD");
    }
    for (const KeptOff& kept : keptOffs) {
      if (label.Now().Grown(-kSlack).Overlaps(kept.box) && !IsOwnedBy(*label.canvas, kept)) {
        faults.push_back(name + " lies over " + kept.owner->name);
      }
    }
  }
  // Nearer than half the gap that the layout keeps, two labels read as one.
  const float near = kLabelGap * PixelsPerUnit() / 4;
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      if (!shown[i].movable && !shown[j].movable) continue;
      if (shown[i].Now().Grown(-kSlack).Overlaps(shown[j].Now().Grown(-kSlack))) {
        faults.push_back(NameOf(shown[i]) + " overlaps " + NameOf(shown[j]));
      } else if (shown[i].Now().Grown(near).Overlaps(shown[j].Now().Grown(near))) {
        faults.push_back(NameOf(shown[i]) + " almost touches " + NameOf(shown[j]));
      }
    }
  }
  const std::vector<KeepOutBox> named = NamedKeepOuts(view);
  for (const Slider& slider : Sliders(view)) {
    // As the layout has it: a price need not keep clear of the indicator that points at it.
    std::vector<PixelBox> others;
    for (const KeepOutBox& keepOut : named) {
      if (keepOut.marked != slider.widget->pointed_at_by.get()) others.push_back(keepOut.box);
    }
    if (slider.widget->out_of_view || ShowsClear(slider.box.Grown(-kSlack), usable, others) ||
        !ClearSlide(slider, usable, others)) {
      continue;
    }
    const PixelBox& box = slider.box;
    faults.push_back(
        fmt::format("{} ({:.0f}, {:.0f} to {:.0f}, {:.0f}) is cut or under the HUD where its plate has room",
                    slider.widget->object().Path(), box.low.x, box.low.y, box.high.x, box.high.y));
  }
  return faults;
}

}  // namespace bedside::ui
