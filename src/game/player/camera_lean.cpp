#include "game/player/camera_lean.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/model/model.h"
#include "engine/navigation/footprint.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label_layout.h"
#include "engine/ui/widget.h"
#include "game/guidance/need_sources.h"
#include "game/hud/arrow.h"
#include "game/hud/spot_arrow.h"
#include "game/player/camera_holder.h"
#include "game/player/guide_line.h"

namespace bedside {
namespace {

/// Plates nearer the doctor than this should show whole where he stands; further ones come into view as he walks.
constexpr float kReach = 3;
/// The pads where what a waiting patient needs is to be had stay on the screen while they are this near the doctor: as
/// far again as he walks at a run while a lean eases back, past the distance at which he should see them whole.
constexpr float kNeedsReach = 5;
/// The camera never stands further aside than this, so that the doctor stays well inside the screen.
constexpr float kMostLean = 1.6f;
/// For what the guide leads to, the camera leans as far as leaves the doctor this share of the screen from its edges.
constexpr float kDoctorInside = 0.2f;
/// As fast as the rig follows the doctor.
constexpr float kLeanRate = 8;

/// The corners in the world of what shows of a thing: each at its own height, so that one high over the floor moves
/// across the screen as far as a lean carries it there, not as far as the floor beneath it moves.
using Corners = std::vector<Vec3>;

void AddCorners(const Mat4& toWorld, const Bounds& local, Corners& corners) {
  for (int corner = 0; corner < 8; ++corner) {
    corners.push_back(
        Vec3(toWorld * Vec4(corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                            corner & 4 ? local.max.z : local.min.z, 1)));
  }
}

void AddPadCorners(const Sprite& pad, Corners& corners) {
  const Vec2 half = pad.size / 2.0f;
  AddCorners(pad.object().WorldMatrix(), Bounds{{-half.x, 0, -half.y}, {half.x, 0, half.y}}, corners);
}

/// A plate lies flat on the floor at its own height: where its shown corners meet that height.
void AddPlateCorners(const ui::Canvas& plate, const Camera& camera, Corners& corners) {
  const std::optional<ui::PixelBox> box = ui::ShownBoxOf(plate);
  if (!box) return;
  const float height = plate.object().Position().y;
  for (const Vec2 corner : {box->low, box->high, Vec2(box->low.x, box->high.y), Vec2(box->high.x, box->low.y)}) {
    const Ray ray = camera.ScreenToRay(corner);
    if (ray.direction.y > -1e-4f) continue;
    corners.push_back(ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y));
  }
}

/// The plate of a price that marks a thing, which is an object of its own, from the pool.
void AddPriceCorners(const Object& marked, const Camera& camera, Corners& corners) {
  const ArrowUIHelper* mark = marked.GetInChildren<ArrowUIHelper>();
  const ui::Widget* sign = mark ? mark->m_Sign.get() : nullptr;
  const ui::Canvas* price = sign && sign->IsActiveAndEnabled() ? sign->object().GetInParents<ui::Canvas>() : nullptr;
  if (price && price->space() == ui::Space::Floor && !price->object().IsUnder(marked)) {
    AddPlateCorners(*price, camera, corners);
  }
}

/// What the guide or an arrow leads to, all of it that the player is shown: its pads, its plates, its arrow and its
/// price, whose plate is an object of its own.
Corners ShownCornersOfAll(const Object& destination, const Camera& camera) {
  Corners corners;
  AddPriceCorners(destination, camera, corners);
  for (const Sprite* pad : destination.GetAllInChildren<Sprite>()) {
    if (pad->look == Sprite::Look::Pad && pad->IsActiveAndEnabled()) AddPadCorners(*pad, corners);
  }
  for (const ui::Canvas* plate : destination.GetAllInChildren<ui::Canvas>()) {
    if (plate->space() == ui::Space::Floor && plate->IsActiveAndEnabled()) AddPlateCorners(*plate, camera, corners);
  }
  for (const Arrow* arrow : destination.GetAllInChildren<Arrow>()) {
    if (!arrow->object().IsActive()) continue;
    for (const Model* model : arrow->object().GetAllInChildren<Model>()) {
      if (!model->IsActiveAndEnabled() || !model->asset()) continue;
      // All the way up and down its bob, wherever on it it is now, so that the camera need not follow it up and down;
      // and at its own height, to which it comes back up once the lean has cleared it of the HUD.
      AddCorners(model->DrawMatrix(), arrow->WholeBob(*model), corners);
    }
  }
  return corners;
}

}  // namespace

void CameraLean::OnEnable() {
  areas_ = FindAll<ArrowUIHelper>();
  Listen(ArrowUIHelper::m_OnAreaEnabled, [this](ArrowUIHelper& area) {
    if (std::ranges::find(areas_, &area) == areas_.end()) areas_.push_back(&area);
  });
  Listen(ArrowUIHelper::m_OnAreaDisabled, [this](ArrowUIHelper& area) { std::erase(areas_, &area); });
}

Vec2 CameraLean::Wanted() {
  holds_ = false;
  heldFor_ = nullptr;
  const Camera* camera = holder && holder->m_Camera ? holder->m_Camera : nullptr;
  if (!camera) return Vec2(0);
  // While the camera is sent off to show something, it leans only to keep what waiting patients need clear of the HUD.
  const bool showing = !holder->IsFollowing();
  const Vec3 right = object().Right();
  const Vec3 ahead = glm::normalize(Vec3(object().Forward().x, 0, object().Forward().z) + Vec3(0, 0, 1e-6f));
  const Vec2 rig = Ground(object().Position());
  float nearest = kReach;
  Vec2 wanted(0);
  // Pixels on the screen for each metre of lean, at a point.
  const auto perMetre = [&](Vec3 at) {
    const Vec3 shown = camera->WorldToScreen(at);
    return Vec2(camera->WorldToScreen(at + right).x - shown.x, camera->WorldToScreen(at + ahead).y - shown.y);
  };
  const Vec2 perDoctor = perMetre(object().Position());
  // Where the eye stands from the rig for a lean, in the world.
  const Object* eyeParent = camera->object().Parent();
  const auto standsAside = [&](Vec2 lean) {
    const Vec3 local = kRight * lean.x + kForward * lean.y;
    return eyeParent ? Vec3(eyeParent->WorldMatrix() * Vec4(local, 0)) : local;
  };
  // Where corners in the world would show with the camera leant by `lean` rather than as it is now. Seen from aside,
  // a spot far from the screen's middle moves across as well as along the way that the camera goes, the more so the
  // further out it lies, and one high over the floor further than the floor beneath it.
  const auto shownWith = [&](const Corners& corners, Vec2 lean) -> std::optional<ui::PixelBox> {
    if (corners.empty()) return std::nullopt;
    const Vec3 shift = standsAside(lean_) - standsAside(lean);
    ui::PixelBox moved{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3 corner : corners) {
      const Vec3 shown = camera->WorldToScreen(corner + shift);
      if (shown.z < 0) return std::nullopt;
      moved.low = glm::min(moved.low, Vec2(shown));
      moved.high = glm::max(moved.high, Vec2(shown));
    }
    return moved;
  };
  // The screen above the banner, which hides what lies under it as the screen's edge does.
  const ui::PixelBox screen{Vec2(0, ui::BottomInset() * ui::PixelsPerUnit()), Screen::Size()};
  // A lean never takes a pad near the doctor where what a waiting patient needs is to be had, or where he waits for
  // it, off the screen or under the HUD to bring something else on: each that shows whole and clear of the HUD with
  // the camera straight over the rig bounds the lean each way, as far as it may go before the pad meets the screen's
  // edge. One that comes into view as he walks towards it is let into view at once, before he is upon it.
  // What the guide leads to, where the player is going now and the camera holds, makes way only for those within his
  // reach; the rest, which may only hint, for those as far as he may run to while a lean eases back.
  struct Kept {
    Corners corners;
    bool near;
  };
  std::vector<Kept> kept;
  struct LeanRange {
    Vec2 fewest{-std::numeric_limits<float>::max()}, most{std::numeric_limits<float>::max()};
  };
  LeanRange nearOnly, all;
  bool nearOnlyNow = false;  // Whether the lean being worked out is for what the guide leads to.
  // Near the doctor or the rig, whichever is nearer: running, he is ahead of the rig that follows him, and a pad close
  // ahead of him is as near as one close by the rig.
  const Vec2 doctorAt = doctor ? Ground(doctor->Position()) : rig;
  for (const Sprite* pad : NeedPads()) {
    const Vec3 at = pad->object().Position();
    const float away = std::min(glm::distance(Ground(at), rig), glm::distance(Ground(at), doctorAt));
    if (away >= kNeedsReach) continue;
    Corners corners;
    AddPadCorners(*pad, corners);
    const std::optional<ui::PixelBox> rest = shownWith(corners, Vec2(0));
    if (!rest || !rest->Inside(screen) || ui::HudOver(*rest)) continue;
    const Vec2 per = perMetre(at);
    if (per.x < 1 || per.y < 1) continue;
    // A metre of lean is not the same number of pixels all over the pad: a pixel to spare for each side.
    constexpr float kSpare = 1;
    const Vec2 fewest = glm::min((rest->high - screen.high + kSpare) / per, Vec2(0));
    const Vec2 most = glm::max((rest->low - screen.low - kSpare) / per, Vec2(0));
    const bool near = away < kReach;
    for (LeanRange* bounds : {&all, near ? &nearOnly : nullptr}) {
      if (!bounds) continue;
      bounds->fewest = glm::max(bounds->fewest, fewest);
      bounds->most = glm::min(bounds->most, most);
    }
    kept.push_back({std::move(corners), near});
  }
  const auto bounds = [&]() -> const LeanRange& { return nearOnlyNow ? nearOnly : all; };
  // Whether each of them shows as it did with the camera straight over the rig: whole and clear of the HUD.
  const auto keepsNeeds = [&](Vec2 lean) {
    return std::ranges::all_of(kept, [&](const Kept& each) {
      if (nearOnlyNow && !each.near) return true;
      const std::optional<ui::PixelBox> there = shownWith(each.corners, lean);
      return there && there->Inside(screen) && !ui::HudOver(*there);
    });
  };
  // The lean as far towards `lean` as keeps them so: the bounds are drawn straight, and the screen is not.
  const auto keepingNeeds = [&](Vec2 lean) {
    lean = glm::clamp(lean, bounds().fewest, bounds().most);
    if (kept.empty() || keepsNeeds(lean)) return lean;
    constexpr int kHalvings = 8;
    float shown = 0, hidden = 1;
    for (int i = 0; i < kHalvings; ++i) {
      const float half = (shown + hidden) / 2;
      (keepsNeeds(lean * half) ? shown : hidden) = half;
    }
    return lean * shown;
  };

  for (const ArrowUIHelper* area : areas_) {
    if (showing) break;
    const ui::Widget* sign = area->m_Sign;
    const ui::Canvas* plate = sign && sign->IsActiveAndEnabled() ? sign->object().GetInParents<ui::Canvas>() : nullptr;
    if (!plate || plate->space() != ui::Space::Floor) continue;
    const Vec3 at = plate->object().Position();
    const float away = glm::distance(Ground(at), rig);
    if (away >= nearest) continue;
    const std::optional<ui::PixelBox> box = ui::ShownBoxOf(*plate);
    if (!box) continue;
    const float across = perMetre(at).x;
    if (across < 1) continue;
    // Where it would show with the camera straight over the rig: a lean that has cleared it must not let it go again.
    const Vec2 clear = ui::ClearOfHud(box->Moved(Vec2(lean_.x * across, 0)));
    if (std::abs(clear.x) <= std::abs(clear.y)) continue;
    nearest = away;
    wanted = Vec2(std::clamp(-clear.x / across, -kMostLean, kMostLean), 0);
  }

  const auto leanForBox = [&](const Corners& corners, Vec2 per) -> std::optional<Vec2> {
    const std::optional<ui::PixelBox> rest = shownWith(corners, Vec2(0));
    if (!rest) return std::nullopt;
    const ui::PixelBox& atRest = *rest;
    if (!atRest.Overlaps(screen)) return std::nullopt;
    // A little past the HUD's or the screen's edge, which the lean only ever closes in on.
    const float room = ui::kLabelGap / 2 * ui::PixelsPerUnit();
    // Whole on the screen first, as far as it fits, and then out from under the HUD; never off the screen, where the
    // indicators would point at it.
    Vec2 clear(0);
    bool cut = false;
    for (int axis = 0; axis < 2; ++axis) {
      if (atRest.Size()[axis] + 2 * room > screen.Size()[axis]) continue;
      cut = cut || atRest.low[axis] < screen.low[axis] || atRest.high[axis] > screen.high[axis];
      clear[axis] = std::max(screen.low[axis] + room - atRest.low[axis], 0.f) +
                    std::min(screen.high[axis] - room - atRest.high[axis], 0.f);
    }
    if (!cut) clear = Vec2(0);
    if (!cut && !ui::HudOver(atRest)) return std::nullopt;
    // Where the doctor would show with the camera straight over the rig, and as far as it may go from there: by his own
    // pixels to the metre, which are more than those of a thing further from the eye.
    const Vec2 doctor = Vec2(camera->WorldToScreen(object().Position())) + lean_ * perDoctor;
    const Vec2 size = Screen::Size();
    const Vec2 least = (doctor - size * (1 - kDoctorInside)) / perDoctor;
    const Vec2 furthest = (doctor - size * kDoctorInside) / perDoctor;
    // And no further than leaves the needs' pads near him on the screen.
    const auto within = [&](Vec2 lean) {
      return glm::clamp(lean, glm::max(glm::min(least, Vec2(0)), bounds().fewest),
                        glm::min(glm::max(furthest, Vec2(0)), bounds().most));
    };
    // The lean that moves it by `move`, and whether the doctor stays well inside the screen with it.
    const auto leanBy = [&](Vec2 move) -> std::pair<Vec2, bool> {
      Vec2 lean = -move / per;
      // A metre of lean is not the same number of pixels all over the screen, and what lies flat grows and shrinks
      // as the camera leans over it: a few steps more bring the edge that it moves out from under what covers it where
      // it is to go, and its middle along an axis it does not move on.
      constexpr int kSteps = 3;
      const ui::PixelBox goal = atRest.Moved(move);
      const auto offFrom = [&](const ui::PixelBox& there) {
        Vec2 off;
        for (int axis = 0; axis < 2; ++axis) {
          off[axis] = move[axis] < 0   ? goal.high[axis] - there.high[axis]
                      : move[axis] > 0 ? goal.low[axis] - there.low[axis]
                                       : goal.Centre()[axis] - there.Centre()[axis];
        }
        return off;
      };
      for (int step = 0; step < kSteps; ++step) {
        const std::optional<ui::PixelBox> there = shownWith(corners, within(lean));
        if (!there) break;
        const Vec2 off = offFrom(*there);
        if (glm::length(off) < 1) break;
        lean -= off / per;
      }
      return {within(lean), within(lean) == lean};
    };
    if (!ui::HudOver(atRest.Moved(clear))) {
      if (!atRest.Moved(clear).Inside(screen, room + 1)) return std::nullopt;
      return leanBy(clear).first;
    }
    // The ways out from under the HUD: of those that leave the doctor well inside the screen, the one nearest the lean
    // the camera has, so that it keeps to the way it has taken while the doctor walks on rather than swing across
    // under the HUD to another; failing them all, as far as the first that leads anywhere goes.
    const ui::PixelBox grown = atRest.Moved(clear).Grown(room);
    std::optional<Vec2> first, closest, closestKeeping;
    for (int way = 0; way < 3; ++way) {
      Vec2 out(0);
      if (way == 0) {
        out = ui::ClearOfHud(grown);
      } else if (way == 1) {
        // Out from under a bar at the top the shortest way may lead off the screen: then straight down.
        out = Vec2(0, -ui::DropClearOfHud(grown));
      } else {
        // Out from under one of a column of side buttons the shortest way may lead under the next: then straight in
        // from the side it is on.
        constexpr float kStep = 4;
        const float inward = grown.Centre().x > screen.Centre().x ? -1.f : 1.f;
        for (float by = kStep; by < screen.Size().x / 2; by += kStep) {
          if (ui::HudOver(grown.Moved(Vec2(inward * by, 0)))) continue;
          out = Vec2(inward * by, 0);
          break;
        }
      }
      const ui::PixelBox there = grown.Moved(out);
      if (out == Vec2(0) || ui::HudOver(there) || !there.Inside(screen, room + 1)) continue;
      const auto [lean, fits] = leanBy(clear + out);
      const auto nearer = [&](const std::optional<Vec2>& than) {
        return !than || glm::distance(lean, lean_) < glm::distance(*than, lean_);
      };
      // Better one that leaves the needs' pads near him as they show at rest too.
      if (fits && keepsNeeds(lean) && nearer(closestKeeping)) closestKeeping = lean;
      if (fits && nearer(closest)) closest = lean;
      if (!first) first = lean;
    }
    return closestKeeping ? closestKeeping : closest ? closest : first;
  };
  // All of it if that fits, or else its price and then each pad that lies under the HUD on its own.
  const auto leanFor = [&](const Object& target) -> std::optional<Vec2> {
    if (!target.IsActive() || (nearest < kReach && glm::distance(Ground(target.Position()), rig) >= nearest)) {
      return std::nullopt;
    }
    const Vec2 per = perMetre(target.Position());
    if (per.x < 1 || per.y < 1 || perDoctor.x < 1 || perDoctor.y < 1) return std::nullopt;
    if (const std::optional<Vec2> lean = leanForBox(ShownCornersOfAll(target, *camera), per)) return lean;
    Corners price;
    AddPriceCorners(target, *camera, price);
    if (const std::optional<Vec2> lean = leanForBox(price, per)) return lean;
    for (const Sprite* pad : target.GetAllInChildren<Sprite>()) {
      if (pad->look != Sprite::Look::Pad || !pad->IsActiveAndEnabled()) continue;
      Corners corners;
      AddPadCorners(*pad, corners);
      if (const std::optional<Vec2> lean = leanForBox(corners, per)) return lean;
    }
    return std::nullopt;
  };
  // What the guide leads to first, and then what an arrow bobs over, the nearest first: the player is sent there as
  // much, with no line to follow to it.
  const Object* destination = guide && guide->IsDrawn() && !showing ? guide->Destination() : nullptr;
  if (destination) {
    nearOnlyNow = true;
    if (const std::optional<Vec2> lean = leanFor(*destination)) {
      heldFor_ = destination;
      holds_ = true;
      return keepingNeeds(*lean);
    }
    nearOnlyNow = false;
  }
  std::vector<std::pair<float, const Object*>> pointedAt;
  for (const Arrow* arrow : Arrow::Enabled()) {
    const Object* above = arrow->object().Parent();
    if (showing) break;
    if (above && above != destination) pointedAt.emplace_back(glm::distance(Ground(above->Position()), rig), above);
  }
  std::ranges::sort(pointedAt);
  for (const auto& [away, above] : pointedAt) {
    if (const std::optional<Vec2> lean = leanFor(*above)) {
      heldFor_ = above;
      holds_ = true;
      return keepingNeeds(*lean);
    }
  }
  // Last, a pad near the doctor where what a waiting patient needs is to be had, or where he waits for it, that lies
  // under the HUD with the camera where it is: he is about to walk onto it, or stands by it while the camera shows
  // something else.
  std::vector<std::pair<float, const Sprite*>> needed;
  for (const Sprite* pad : NeedPads()) {
    const float away = glm::distance(Ground(pad->object().Position()), doctorAt);
    if (away < kReach) needed.emplace_back(away, pad);
  }
  std::ranges::sort(needed);
  for (const auto& [away, pad] : needed) {
    const Vec2 per = perMetre(pad->object().Position());
    if (per.x < 1 || per.y < 1 || perDoctor.x < 1 || perDoctor.y < 1) continue;
    Corners corners;
    AddPadCorners(*pad, corners);
    if (const std::optional<Vec2> lean = leanForBox(corners, per)) return keepingNeeds(*lean);
  }
  return keepingNeeds(wanted);
}

void CameraLean::OnLateFrame() {
  if (!holder || !holder->m_Camera) return;
  Object& eye = holder->m_Camera->object();
  if (!std::exchange(rested_, true)) rest_ = eye.LocalPosition();
  const bool held = holds_;
  const Object* heldBefore = heldFor_;
  const Vec2 wanted = Wanted();
  // While it holds what the guide leads to, the lean keeps up with how far the rig, following the doctor, moves the
  // lean that it wants, and eases only the rest of the way: else it would trail a place that the doctor walks away
  // from by as far as the rig goes in the time the lean takes to settle, and leave it under the HUD all the while. A
  // lean wanted anew, another way out from under the HUD, is eased into as ever.
  const Vec3 rig = object().Position();
  if (held && holds_ && heldFor_ == heldBefore) {
    // As far as the lean takes to stand the eye over the ground where the rig's move would leave it: a lean forward
    // goes along the eye's own tilt, and a metre of it covers less of the ground than a metre of the rig's move.
    const Object* eyeParent = eye.Parent();
    const auto overGround = [&](Vec3 local) {
      return Ground(eyeParent ? Vec3(eyeParent->WorldMatrix() * Vec4(local, 0)) : local);
    };
    const Vec2 across = overGround(kRight), along = overGround(kForward), moved = Ground(rig - rigAt_);
    const float det = across.x * along.y - across.y * along.x;
    const float step =
        std::abs(det) > 1e-6f
            ? glm::length(Vec2(moved.x * along.y - moved.y * along.x, across.x * moved.y - across.y * moved.x) / det)
            : glm::length(moved);
    const Vec2 keepUp = wanted - wantedBefore_;
    const float length = glm::length(keepUp);
    lean_ += length > step ? keepUp * (step / length) : keepUp;
  }
  rigAt_ = rig;
  wantedBefore_ = wanted;
  lean_ = glm::mix(lean_, wanted, Clamp01(Time::Delta() * kLeanRate));
  wanted_ = wanted;
  eye.SetLocalPosition(rest_ + kRight * lean_.x + kForward * lean_.y);
}

}  // namespace bedside
