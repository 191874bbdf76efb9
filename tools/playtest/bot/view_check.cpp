#include "playtest/bot/view_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/floor_line.h"
#include "engine/graphics/sprite.h"
#include "engine/model/model.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label_layout.h"
#include "engine/ui/widget.h"
#include "game/guidance/draw_path.h"
#include "game/guidance/need_sources.h"
#include "game/hud/arrow.h"
#include "game/hud/label.h"
#include "game/hud/pads_clear.h"
#include "game/hud/spot_arrow.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/player/player_controller.h"
#include "game/rooms/treatment.h"

namespace bedside {
namespace {

/// Lower than this, a model is part of the floor: a rug, a tile, a plate.
constexpr float kFlat = 0.15f;
/// A pad counts as hidden when more of these points of it than not are behind something.
constexpr float kPadSamples[][2] = {{0, 0}, {-0.35f, -0.35f}, {0.35f, -0.35f}, {-0.35f, 0.35f}, {0.35f, 0.35f}};
/// Nearer to the doctor than this, a pad shows whole and clear where he stands.
constexpr float kNear = 2.5f;
/// Of the ray from the camera, what ends this near the point is the point's own ground.
constexpr float kNearTheEnd = 0.03f;

/// Something the player is pointed at, with where it lies on the ground for the test of what stands between.
struct Seen {
  std::string name;
  bool label;           ///< A price, bubble or count, which the layout keeps whole; else a pad or a plate on the floor.
  bool arrow = false;   ///< An arrow that bobs over what the guide or it leads to.
  /// What shows of a thing with no pad of its own, such as a pile or a box, which the player is sent to itself.
  bool body = false;
  const Object* ownLabels = nullptr;  ///< Whose labels may lie over it, where that is its own, as an arrow's are.
  bool guided = false;  ///< What the guide line leads to, which shows clear of the HUD and the labels at any distance.
  /// Whose pads show clear of others' labels, bubbles and tips at any distance: what the guide leads to, what a world
  /// arrow bobs over, and where what a waiting patient needs is to be had.
  bool clearOfLabels = false;
  const Object* owner = nullptr;            ///< Whose labels may lie over it.
  const ui::Widget* pointedAtBy = nullptr;  ///< Its own indicator at the screen's edge.
  ui::PixelBox box;
  std::vector<Vec3> points;  ///< To be seen from the camera.
  Vec2 low{0}, high{0};      ///< Its footprint on the ground: what stands on it is another check's.
};

std::string Named(const Object& object) {
  return object.Parent() ? object.Parent()->name + "/" + object.name : object.name;
}

std::optional<Seen> SeenPad(const Sprite& pad) {
  if (!pad.IsActiveAndEnabled() || pad.object().WorldScale().x <= 0) return std::nullopt;
  const Vec2 half = pad.size / 2.0f;
  const Mat4 toWorld = pad.object().WorldMatrix();
  const std::optional<ui::PixelBox> box = ui::ShownBoxOf(toWorld, Bounds{{-half.x, 0, -half.y}, {half.x, 0, half.y}});
  if (!box) return std::nullopt;
  Seen seen{.name = Named(pad.object()), .label = false, .box = *box};
  seen.low = Vec2(std::numeric_limits<float>::max());
  seen.high = Vec2(std::numeric_limits<float>::lowest());
  for (const auto& share : kPadSamples) {
    const Vec3 point = Vec3(toWorld * Vec4(share[0] * pad.size.x, 0, share[1] * pad.size.y, 1));
    seen.points.push_back(point);
  }
  for (const float x : {-half.x, half.x}) {
    for (const float z : {-half.y, half.y}) {
      const Vec2 corner = Ground(Vec3(toWorld * Vec4(x, 0, z, 1)));
      seen.low = glm::min(seen.low, corner);
      seen.high = glm::max(seen.high, corner);
    }
  }
  return seen;
}

/// The point of the ground at a height that shows at a pixel; none if the view does not reach it.
std::optional<Vec3> OnGround(Vec2 pixel, float height) {
  const Ray ray = Camera::Main()->ScreenToRay(pixel);
  if (ray.direction.y > -1e-4f) return std::nullopt;
  return ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y);
}

/// What of the ground shows in a box on the screen: points inside it to be seen, and its footprint.
void Spread(Seen& seen, float height) {
  seen.low = Vec2(std::numeric_limits<float>::max());
  seen.high = Vec2(std::numeric_limits<float>::lowest());
  for (const auto& share : kPadSamples) {
    const Vec2 pixel = seen.box.Centre() + Vec2(share[0], share[1]) * seen.box.Size();
    const std::optional<Vec3> point = OnGround(pixel, height);
    if (!point) continue;
    seen.points.push_back(*point);
    seen.low = glm::min(seen.low, Ground(*point));
    seen.high = glm::max(seen.high, Ground(*point));
  }
}

/// A floor canvas is a plate drawn into the world, with its price drawn over it; a billboard is a label drawn over it.
void AddCanvas(const ui::Canvas& canvas, std::vector<Seen>& seen) {
  const std::optional<ui::PixelBox> box = ui::ShownBoxOf(canvas);
  if (!box) return;
  const bool plate = canvas.space() == ui::Space::Floor;
  seen.push_back({.name = Named(canvas.object()), .label = !plate, .box = *box});
  if (!plate) return;
  const float height = canvas.object().Position().y;
  Spread(seen.back(), height);
  const size_t plate_at = seen.size() - 1;
  for (const ui::PlacedWidget& placed : ui::PlaceCanvas(canvas)) {
    if (!placed.widget->slides_into_view || placed.alpha <= 0) continue;
    // The price's own indicator goes once the price is in view, and so it does over its plate.
    if (!seen[plate_at].pointedAtBy) seen[plate_at].pointedAtBy = placed.widget->pointed_at_by.get();
    if (const auto price = ui::ShownBoxOf(*placed.widget)) {
      // Drawn over the world, as bubbles are.
      seen.push_back({.name = Named(placed.widget->object()),
                      .label = true,
                      .pointedAtBy = placed.widget->pointed_at_by.get(),
                      .box = *price});
    }
  }
}

/// The pads and labels of an object and all under it.
void AddAllOf(const Object& object, std::vector<Seen>& seen) {
  if (!object.IsActive()) return;
  for (const Sprite* sprite : object.GetAllInChildren<Sprite>()) {
    if (sprite->look != Sprite::Look::Pad) continue;
    if (auto pad = SeenPad(*sprite)) seen.push_back(*pad);
  }
  for (const ui::Canvas* canvas : object.GetAllInChildren<ui::Canvas>()) {
    if (canvas->IsActiveAndEnabled()) AddCanvas(*canvas, seen);
  }
}

/// The arrows over an object, as they show.
void AddArrowsOf(const Object& object, std::vector<Seen>& seen) {
  for (const Arrow* arrow : object.GetAllInChildren<Arrow>()) {
    if (!arrow->object().IsActive()) continue;
    for (const Model* model : arrow->object().GetAllInChildren<Model>()) {
      if (!model->IsActiveAndEnabled() || !model->asset()) continue;
      const Mesh& mesh = model->asset()->mesh();
      if (const auto box = ui::ShownBoxOf(model->DrawMatrix(), Bounds{mesh.min, mesh.max})) {
        seen.push_back({.name = Named(arrow->object()),
                        .label = false,
                        .arrow = true,
                        .ownLabels = &arrow->object(),
                        .box = *box});
      }
    }
  }
}

/// What the guide, the arrows and the patients who wait for something point at now, each once.
std::vector<std::pair<std::string, Seen>> PointedAt() {
  struct Pointer {
    std::string why;
    const Object* owner;  ///< Whose it is, for the report.
    const Object* object;
    bool clearOfLabels = false;
    const Object* labelsOwner = nullptr;  ///< Whose labels may lie over it, when not its own.
  };
  std::vector<Pointer> objects;
  if (const DrawPath* guide = Find<DrawPath>();
      guide && guide->Destination() && guide->m_LineRenderer && !guide->m_LineRenderer->points.empty()) {
    objects.push_back({"the guide", guide->Destination(), guide->Destination(), true});
  }
  for (const ArrowUIHelper* area : FindAll<ArrowUIHelper>()) {
    const ui::Widget* sign = area->m_Sign;
    // A price's plate is an object of its own, from the pool.
    const ui::Canvas* plate = sign ? sign->object().GetInParents<ui::Canvas>() : nullptr;
    if (!plate) {
      objects.push_back({"an arrow", &area->object(), &area->object()});
    } else if (plate->object().IsActive()) {
      objects.push_back({"an arrow", &area->object(), &plate->object()});
    }
  }
  for (const Arrow* arrow : FindAll<Arrow>()) {
    if (const Object* above = arrow->object().Parent()) objects.push_back({"an arrow", above, above, true});
  }
  for (const Treatment* treatment : FindAll<Treatment>()) {
    const AiPatientActivitie* spot = treatment->m_AiPatientActivitie;
    AiPatientController* patient = spot ? spot->ReturnAiController() : nullptr;
    if (!patient || !patient->object().IsActive() || !patient->IsReceptActivated()) continue;
    const Object& fixture = treatment->object();
    if (treatment->m_RugPlane) {
      objects.push_back({"a patient's need", &fixture, &treatment->m_RugPlane->object()});
    }
    const Label& bubble = patient->ReturnReceptLabel();
    if (bubble.IsShown()) objects.push_back({"a patient's need", &fixture, &bubble.object()});
  }
  // Where what they wait for is to be had: no other bubble or tip lies over its pads, as it would lie over the place
  // that the bubble sends the player to.
  const Object* doctor = Find<PlayerController>() ? &Find<PlayerController>()->object() : nullptr;
  for (const Object* source : NeedSources(doctor ? doctor->Position() : Vec3(0), true)) {
    // A shelf's count and a machine's recipe are their fixture's own, and may lie over its pads.
    objects.push_back({"a patient's need", source, source, true, source->Parent() ? source->Parent() : source});
  }

  std::vector<std::pair<std::string, Seen>> pointed;
  std::vector<const Object*> done;
  for (const Pointer& pointer : objects) {
    if (std::ranges::find(done, pointer.object) != done.end()) continue;
    done.push_back(pointer.object);
    std::vector<Seen> seen;
    AddAllOf(*pointer.object, seen);
    const bool guided = pointer.why == "the guide";
    // The arrow over what the guide leads to, and over what it bobs over itself, and what shows of a thing with no
    // pad: others' labels keep off them as they do off pads.
    if (guided || pointer.clearOfLabels) AddArrowsOf(*pointer.object, seen);
    if (pointer.clearOfLabels) {
      if (const std::optional<Bounds> body = BodyWithoutPads(*pointer.object)) {
        if (const auto box = ui::ShownBoxOf(pointer.object->WorldMatrix(), *body)) {
          seen.push_back({.name = Named(*pointer.object), .label = false, .body = true, .box = *box});
        }
      }
    }
    for (Seen& each : seen) {
      each.name = pointer.owner->Path() + " " + each.name;
      each.guided = guided;
      each.clearOfLabels = pointer.clearOfLabels;
      each.owner = each.ownLabels ? each.ownLabels : pointer.labelsOwner ? pointer.labelsOwner : pointer.object;
      pointed.emplace_back(pointer.why, std::move(each));
    }
  }
  return pointed;
}

/// Whether a ray from `from` by `along` (of length 1 to the end) passes through the box before its end.
bool Crosses(Vec3 from, Vec3 along, const Bounds& box) {
  float enter = 0, leave = 1 - kNearTheEnd;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(along[axis]) < 1e-6f) {
      if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
      continue;
    }
    float t0 = (box.min[axis] - from[axis]) / along[axis], t1 = (box.max[axis] - from[axis]) / along[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

/// Whether the segment from `from` by `along` (of length 1 to the end) passes through one of the mesh's opaque
/// triangles before its end.
bool CrossesMesh(Vec3 from, Vec3 along, const Mesh& mesh) {
  constexpr float kParallel = 1e-9f;
  for (size_t i = 0; i + 2 < mesh.opaque_index_count; i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
               c = mesh.vertices[mesh.indices[i + 2]].position;
    const Vec3 ab = b - a, ac = c - a, p = glm::cross(along, ac);
    const float det = glm::dot(ab, p);
    if (std::abs(det) < kParallel) continue;
    const Vec3 t = from - a;
    const float u = glm::dot(t, p) / det;
    if (u < 0 || u > 1) continue;
    const Vec3 q = glm::cross(t, ab);
    const float v = glm::dot(along, q) / det;
    if (v < 0 || u + v > 1) continue;
    const float at = glm::dot(ac, q) / det;
    if (at > 0 && at < 1 - kNearTheEnd) return true;
  }
  return false;
}

/// A model that stands in the view: a prop, a machine, furniture or a wall, but not a person or what he carries, nor
/// an arrow that points at something, which is drawn for the player as a label is.
struct Blocker {
  const Model* model;
  Mat4 fromWorld;
  Bounds local;
  Vec2 low, high;  ///< Its footprint.
};

std::vector<Blocker> Blockers() {
  std::vector<Blocker> blockers;
  for (const Model* model : Model::Enabled()) {
    if (!model->asset() || model->tint.a < 1 || !model->object().IsActive()) continue;
    if (model->object().GetInParents<NavAgent>() || model->object().GetInParents<Arrow>()) continue;
    const Mesh& mesh = model->asset()->mesh();
    const Mat4 toWorld = model->DrawMatrix();
    if (std::abs(glm::determinant(toWorld)) < 1e-9f) continue;
    Blocker blocker{model, glm::inverse(toWorld), Bounds{mesh.min, mesh.max}, Vec2(std::numeric_limits<float>::max()),
                    Vec2(std::numeric_limits<float>::lowest())};
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point = Vec3(toWorld * Vec4(corner & 1 ? mesh.max.x : mesh.min.x, corner & 2 ? mesh.max.y : mesh.min.y,
                                             corner & 4 ? mesh.max.z : mesh.min.z, 1));
      blocker.low = glm::min(blocker.low, Ground(point));
      blocker.high = glm::max(blocker.high, Ground(point));
      lowest = std::min(lowest, point.y);
      highest = std::max(highest, point.y);
    }
    if (highest - lowest < kFlat) continue;
    blockers.push_back(blocker);
  }
  return blockers;
}

/// What of the view hides more of it than shows; none if nothing does.
const Model* HiddenBehind(const Seen& seen, const std::vector<Blocker>& blockers, Vec3 eye) {
  std::vector<const Model*> hiding;
  for (const Vec3 point : seen.points) {
    for (const Blocker& blocker : blockers) {
      // Standing on it is the layout's own rule, checked with the floor files.
      const bool on = blocker.low.x < seen.high.x && seen.low.x < blocker.high.x && blocker.low.y < seen.high.y &&
                      seen.low.y < blocker.high.y;
      if (on) continue;
      const Vec3 from = Vec3(blocker.fromWorld * Vec4(eye, 1)), to = Vec3(blocker.fromWorld * Vec4(point, 1));
      if (!Crosses(from, to - from, blocker.local) || !CrossesMesh(from, to - from, blocker.model->asset()->mesh())) {
        continue;
      }
      hiding.push_back(blocker.model);
      break;
    }
  }
  if (hiding.empty() || hiding.size() * 2 <= seen.points.size()) return nullptr;
  return hiding.front();
}

std::string BoxText(const ui::PixelBox& box) {
  return fmt::format("({:.0f}, {:.0f} to {:.0f}, {:.0f})", box.low.x, box.low.y, box.high.x, box.high.y);
}

/// Whether an indicator at the screen's edge shows: up, and its arrow's middle on the screen and clear of the HUD.
bool IndicatorShows(const ui::Widget* indicator) {
  if (!indicator || !indicator->IsActiveAndEnabled() || indicator->alpha <= 0) return false;
  for (const Object* part : indicator->object().Children()) {
    const ui::Widget* arrow = part->Get<ui::Widget>();
    const std::optional<ui::PixelBox> box = arrow ? ui::ShownBoxOf(*arrow) : std::nullopt;
    if (box && ui::ShowsOnScreen(ui::PixelBox{box->Centre() - 1.f, box->Centre() + 1.f})) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> UnmarkedSpots() {
  std::vector<std::string> faults;
  const Camera* camera = Camera::Main();
  if (!camera) return faults;
  for (const ArrowUIHelper* area : FindAll<ArrowUIHelper>()) {
    if (!area->IsActiveAndEnabled()) continue;
    const ui::Widget* sign = area->m_Sign;
    bool shows = false;
    if (sign && sign->IsActiveAndEnabled()) {
      const std::optional<ui::PixelBox> box = ui::ShownBoxOf(*sign);
      shows = box && ui::ShowsOnScreen(*box);
    } else if (const Vec3 at = camera->WorldToScreen(area->object().Position()); at.z > 0) {
      shows = ui::ShowsOnScreen(ui::PixelBox{Vec2(at) - 1.f, Vec2(at) + 1.f});
    }
    if (shows || IndicatorShows(area->m_UiArrow)) continue;
    const Vec3 place = area->object().Position();
    faults.push_back(
        fmt::format("{} at [{:.1f}, {:.1f}] is marked, cannot be seen, and no arrow at the edge points at it",
                    area->object().Path(), place.x, place.z));
  }
  return faults;
}

std::vector<std::string> ViewFaults() {
  std::vector<std::string> texts;
  for (ViewFault& fault : ViewFaultsNow()) texts.push_back(std::move(fault.text));
  return texts;
}

std::vector<ViewFault> ViewFaultsNow() {
  std::vector<ViewFault> faults;
  const Camera* camera = Camera::Main();
  if (!camera) return faults;
  const Vec3 eye = camera->object().Position();
  const ui::PixelBox screen{Vec2(0), Screen::Size()};
  if (const DrawPath* guide = Find<DrawPath>();
      guide && guide->Destination() && guide->m_LineRenderer && guide->m_LineRenderer->points.size() < 2) {
    const std::string text = "the guide leads to " + guide->Destination()->Path() + " and draws no line";
    faults.push_back({text, text});
  }
  std::optional<std::vector<Blocker>> blockers;
  const Object* doctor = Find<PlayerController>() ? &Find<PlayerController>()->object() : nullptr;
  for (const auto& [why, seen] : PointedAt()) {
    if (!seen.box.Overlaps(screen)) continue;
    const std::string name = fmt::format("{} {}, that {} points at,", seen.name, BoxText(seen.box), why);
    // A pad further off comes whole into view as the camera follows the doctor there; but what the guide leads to is
    // clear of the HUD wherever it shows, and no label, bubble or tip lies over it.
    const bool near = doctor && glm::distance(Ground(doctor->Position()), (seen.low + seen.high) / 2.0f) < kNear;
    std::optional<std::string> covered;
    bool awaitsTheCamera = false;
    if (seen.label || (near && !seen.arrow)) {
      covered = ui::WhatCovers(seen.box, seen.pointedAtBy);
    } else if (seen.guided && seen.box.Overlaps(screen)) {
      covered = ui::HudOver(seen.box);
      awaitsTheCamera = covered.has_value();
    }
    // Nor does an edge arrow lie over what anything points at, and a bubble keeps off what the player is sent to.
    if (!covered && !seen.label && !seen.arrow) {
      covered = ui::IndicatorOver(seen.box, seen.pointedAtBy);
      if (!covered && seen.clearOfLabels) covered = ui::WorldLabelOver(seen.box, seen.owner);
    }
    if (!covered && seen.arrow && seen.clearOfLabels) covered = ui::WorldLabelOver(seen.box, seen.owner);
    if (covered) {
      faults.push_back(
          {name + " " + *covered, seen.name + ", that " + why + " points at, " + *covered, awaitsTheCamera});
      continue;
    }
    // Either stands in the view itself.
    if (seen.arrow || seen.body) continue;
    if (!blockers) blockers = Blockers();
    if (const Model* model = HiddenBehind(seen, *blockers, eye)) {
      const Vec3 at = model->object().Position();
      const std::string behind =
          fmt::format("is hidden behind {} at [{:.1f}, {:.1f}]", Named(model->object()), at.x, at.z);
      faults.push_back({name + " " + behind, seen.name + " " + behind});
    }
  }
  return faults;
}

}  // namespace bedside
