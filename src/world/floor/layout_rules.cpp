#include "world/floor/layout_rules.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "engine/graphics/bounds.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/model/model.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/foundation/tags.h"
#include "game/hud/arrow.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/items/trash.h"
#include "game/machines/machine_line.h"
#include "game/machines/recipe_machine.h"
#include "game/progression/boost_spot.h"
#include "game/progression/chores.h"
#include "game/progression/key_room.h"
#include "game/progression/purchase_zone.h"
#include "world/floor/floor.h"
#include "world/floor/room.h"
#include "world/prefabs/parts.h"
#include "world/progression/entry.h"
#include "world/screens/label_layouts.h"

namespace bedside {
namespace {

/// Overlaps shallower than this are a model's rounded edge over a pad's dashed border, which hides nothing.
constexpr float kGrazing = 0.1f;
/// What a pad shows of what is done there, and where he sees it from afar, is drawn in the middle of this share of
/// its size; its dashed rim beyond may pass behind a chair's back without hiding what it is.
constexpr float kPadFace = 0.5f;
/// How much of that middle may pass behind something before what it shows no longer reads at a glance: a corner of
/// the picture, or the edge of one digit of a price.
constexpr float kHiddenShare = 0.2f;
/// How far apart boxes and piles stand at least, so that each reads as a thing of its own.
constexpr float kChoresApart = 0.15f;
/// What a price plate shows in its middle, in metres across: the price and what it buys.
constexpr float kPriceSize = kPurchasePlateSize / 2;
/// The doctor's first speed, in metres a second: a short drag is about as long as a new player makes one.
constexpr float kDoctorSpeed = 3.75f;
/// A quick push of the thumb, touch to lift, in seconds.
constexpr float kShortDragSeconds = 0.4f;
/// How far one short drag carries him: 1.5 m.
constexpr float kShortDrag = kDoctorSpeed * kShortDragSeconds;
/// His width, which a way onto a pad must leave him with some to spare: the same again.
constexpr float kDoctorWidth = 2 * kBodyRadius;
constexpr float kOpening = 2 * kDoctorWidth;
/// How far out from its edge the way onto a pad must be open: his width and a step.
constexpr float kApproach = kDoctorWidth + 0.4f;
/// A path is said to pass a bin only if it goes this deep into what the bin takes him at: grazing its edge at a
/// corner is no walkway.
constexpr float kWalkwayMargin = 0.1f;
constexpr const char* kStationPrefab = "upgrade_station";
/// A model no higher than this lies flat on the floor, as a rug does, and may reach under what stands.
constexpr float kFlat = 0.05f;
/// A model whose bottom is higher than this hangs on a wall.
constexpr float kOnTheFloor = 0.3f;
/// Paths whose ends are further than this apart are not walked by a player going from one to the other; he goes via
/// what lies between.
constexpr float kWalkwayLongest = 14;

const Object& RootOf(const Object& part) { return part.Parent() ? RootOf(*part.Parent()) : part; }

/// A rectangle on the ground, from its centre, its own X axis and its half size.
Footprint Rectangle(Vec2 centre, Vec2 right, Vec2 half) {
  Footprint footprint(centre, half * 2.f);
  footprint.right = glm::normalize(right);
  return footprint;
}

Footprint Square(Vec3 at, float size) { return Footprint(Ground(at), Vec2(size)); }

/// How deep the two rectangles go into each other, along the axis where it is least; 0 or less if they do not touch.
float Depth(const Footprint& a, const Footprint& b) {
  float least = 1e9f;
  for (const Vec2 axis : {a.right, Vec2(-a.right.y, a.right.x), b.right, Vec2(-b.right.y, b.right.x)}) {
    const auto reach = [&](const Footprint& f) {
      return std::abs(glm::dot(f.right, axis)) * f.half_size.x +
             std::abs(glm::dot(Vec2(-f.right.y, f.right.x), axis)) * f.half_size.y;
    };
    least = std::min(least, reach(a) + reach(b) - std::abs(glm::dot(b.center - a.center, axis)));
  }
  return least;
}

/// The ground under a model, as drawn.
Footprint Under(const Model& model) {
  const Mesh& mesh = model.asset()->mesh();
  const Bounds bounds = Bounds{mesh.min, mesh.max}.Transformed(model.DrawMatrix());
  return Footprint::Between(Ground(bounds.min), Ground(bounds.max));
}

float HeightOf(const Model& model) {
  const Mesh& mesh = model.asset()->mesh();
  const Bounds bounds = Bounds{mesh.min, mesh.max}.Transformed(model.DrawMatrix());
  return bounds.max.y - bounds.min.y;
}

Footprint PadOf(const RugPlane& pad) {
  const Object& object = pad.object();
  const Vec2 half = pad.m_RugSprite->size * Vec2(object.WorldScale().x, object.WorldScale().z) / 2.f;
  return Rectangle(Ground(object.Position()), Ground(object.Right()), half);
}

/// Where the doctor's middle is while a pad or a plate of that rectangle takes him: his round and his arms beyond its
/// edges across the screen, his round along it, and on the side nearer the camera as far as his body is drawn over it.
Footprint Taking(const Footprint& pad) {
  const Vec2 extent = pad.Extent();
  const Vec2 min = pad.center - extent - Vec2(kBodyRadius + kArmsReach, kBodyRadius + kCameraSideReach);
  const Vec2 max = pad.center + extent + Vec2(kBodyRadius + kArmsReach, kBodyRadius);
  return Footprint::Between(min, max);
}

/// The trigger that a pad marks: on the pad itself or on the object that holds it.
const Collider* TriggerOf(const RugPlane& pad) {
  for (const Object* object = &pad.object(); object; object = object->Parent()) {
    for (const Collider* trigger : object->GetAll<Collider>()) {
      if (!trigger->IsMover()) return trigger;
    }
  }
  return nullptr;
}

/// Where the doctor's middle is while the pad's trigger takes him, or as Taking says for a pad that has none.
Footprint TakingOf(const RugPlane& pad) {
  const Collider* trigger = TriggerOf(pad);
  if (!trigger) return Taking(PadOf(pad));
  const Volume volume = trigger->WorldVolume();
  return Rectangle(Ground(volume.center), Ground(volume.axes[0]),
                   Vec2(volume.half_size.x, volume.half_size.z) + kBodyRadius);
}

/// When something is there, as entries of the table: from the start or from an entry, until the end or an entry.
struct Life {
  const Entry* from = nullptr;
  bool fromOffer = false;  ///< From when `from` is offered; otherwise from when it is done.
  const Entry* until = nullptr;

  /// Whether this is gone, for certain, before the other is there.
  bool EndsBefore(const Life& other) const {
    if (!until || !other.from) return false;
    return other.from->WaitsFor(*until) || (!other.fromOffer && other.from == until);
  }
  bool MeetsWith(const Life& other) const { return !EndsBefore(other) && !other.EndsBefore(*this); }
};

/// Something seen on the floor, with the line that puts it there.
struct Thing {
  std::string name;
  Footprint ground;
  Life life;
  ContentNode line;
  const Object* root = nullptr;  ///< Of its fixture; null for an entry's plate, box or pile.
  const Entry* entry = nullptr;
  std::optional<Footprint> taking = {};  ///< A pad's, where he stands while it takes him.
  bool gives = false;                    ///< A pad where he takes what he carries away.
  bool station = false;                  ///< An upgrade station's, which stands only while they are on.
  float height = 0;                      ///< Of a box or a pile, which hides the floor just beyond it.
  std::vector<const Model*> tall = {};   ///< What it shows of itself, which hides the floor just beyond it.
  bool ingredient = false;               ///< A pad of a machine's stand, where he takes what it needs.
};

/// How far north of a point the camera, looking north and down, sees the floor behind it, for each metre of height.
float Behind(float height) { return std::max(height, 0.f) / std::tan(glm::radians(kGamePitch)); }

/// Where on the floor the camera sees a point of the air: as far north of it as it is high.
Vec2 Shadow(Vec3 point) { return {point.x, point.z + Behind(point.y)}; }

/// The bounds of the floor that a model may hide from the camera: what lies under its bounds, from as far beyond its
/// near side as its bottom is high, to as far beyond its far side as its top is.
Footprint Hidden(const Model& model) {
  const Mesh& mesh = model.asset()->mesh();
  const Bounds bounds = Bounds{mesh.min, mesh.max}.Transformed(model.DrawMatrix());
  return Footprint::Between(Shadow({bounds.min.x, bounds.min.y, bounds.min.z}), Shadow(bounds.max));
}

/// The models of what an obstacle stands for, pads and arrows aside.
std::vector<const Model*> TallParts(const Object& owner) {
  std::vector<const Model*> parts;
  for (const Model* model : owner.GetAllInChildren<Model>()) {
    const Object& part = model->object();
    if (model->asset() && !part.GetInParents<Arrow>() && !part.GetInParents<RugPlane>()) parts.push_back(model);
  }
  return parts;
}

using Triangle = std::array<Vec2, 3>;

/// The floor that a model's solid triangles hide from the camera, each as the camera sees it on the floor.
std::vector<Triangle> Shadows(const Model& model) {
  const Mesh& mesh = model.asset()->mesh();
  const Mat4 matrix = model.DrawMatrix();
  std::vector<Triangle> shadows;
  for (size_t i = 0; i + 2 < mesh.opaque_index_count; i += 3) {
    Triangle triangle;
    for (int k = 0; k < 3; ++k) {
      triangle[k] = Shadow(Vec3(matrix * Vec4(mesh.vertices[mesh.indices[i + k]].position, 1)));
    }
    shadows.push_back(triangle);
  }
  return shadows;
}

bool Inside(const Triangle& t, Vec2 p) {
  const auto side = [&](Vec2 a, Vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  const float ab = side(t[0], t[1]), bc = side(t[1], t[2]), ca = side(t[2], t[0]);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

/// Points spread over the middle of a rectangle, shrunk by `share` about its centre.
std::vector<Vec2> Samples(const Footprint& ground, float share) {
  constexpr int kAcross = 7;
  const Vec2 half = ground.half_size * share;
  const Vec2 up(-ground.right.y, ground.right.x);
  std::vector<Vec2> points;
  for (int i = 0; i < kAcross; ++i) {
    for (int j = 0; j < kAcross; ++j) {
      const Vec2 at = (Vec2(i, j) / float(kAcross - 1) * 2.f - 1.f) * half;
      points.push_back(ground.center + ground.right * at.x + up * at.y);
    }
  }
  return points;
}

/// The floor that a box or a pile hides from the camera, which looks north at a slant: its own ground, and beyond its
/// far side as much as its height covers.
Footprint Seen(const Thing& thing) {
  const Vec2 extent = thing.ground.Extent();
  const float beyond = thing.height / std::tan(glm::radians(kGamePitch));
  return Footprint::Between(thing.ground.center - extent, thing.ground.center + extent + Vec2(0, beyond));
}

/// Cuts what stands into the navigation mesh for as long as it lives, with the upgrade stations or without.
class Carving {
 public:
  Carving(const std::vector<Thing>& stands, bool stations) {
    for (const Thing& stand : stands) {
      if (stations || !stand.station) holes_.push_back(Navigation::Mesh().Carve(stand.ground));
    }
  }
  ~Carving() {
    for (const int hole : holes_) Navigation::Mesh().Uncarve(hole);
  }
  Carving(const Carving&) = delete;

 private:
  std::vector<int> holes_;
};

class Layout {
 public:
  explicit Layout(Floor& floor) : floor_(floor), table_(floor.The<FloorTable>()) {}

  void Run() {
    Gather();
    CheckCovers();
    CheckOpenSides();
    CheckMachines();
    CheckBins();
    CheckUnboxing();
  }

 private:
  const Fixture* FixtureOf(const Object& object) const {
    const Object& root = RootOf(object);
    for (const Fixture& fixture : floor_.Fixtures()) {
      if (&fixture.root == &root) return &fixture;
    }
    return nullptr;
  }

  Life LifeOf(const Object& object) const {
    Life life;
    const auto tell = [&](const Entry& entry) {
      for (const Object* part = &object; part; part = part->Parent()) {
        if (std::ranges::count(entry.reveals, part) > 0 && !life.from) life.from = &entry;
        if (entry.removes == part && !life.until) life.until = &entry;
        const auto* zone = entry.object ? entry.object->Get<PurchaseZone>() : nullptr;
        if (zone && zone->m_Worker == part && !life.from) life.from = &entry;
      }
    };
    for (const Entry& entry : table_.entries) tell(entry);
    for (const Entry& entry : table_.gemZones) tell(entry);
    return life;
  }

  std::string NameOf(const Object& object) const {
    const Vec3 at = object.Position();
    return fmt::format("{} at [{:.1f}, {:.1f}]", object.Path(), at.x, at.z);
  }

  void Gather() {
    for (const Fixture& fixture : floor_.Fixtures()) {
      for (const RugPlane* pad : fixture.root.GetAllInChildren<RugPlane>()) {
        if (!pad->m_RugSprite) continue;
        const Collider* trigger = TriggerOf(*pad);
        const bool gives = trigger && (trigger->HasTag(tags::kPickUp) || trigger->HasTag(tags::kPickUpFromTable));
        pads_.push_back({"the pad " + NameOf(pad->object()), PadOf(*pad), LifeOf(pad->object()), fixture.node,
                         &fixture.root, nullptr, TakingOf(*pad), gives, fixture.prefab == kStationPrefab});
        const auto* stand = pad->object().GetInParents<MedicinePickUpPosition>();
        for (const RecipeMachine* machine : fixture.root.GetAllInChildren<RecipeMachine>()) {
          for (const IgridiantNeeded& need : machine->m_IngridiantNeed) {
            if (stand && need.m_MedicinePIckUpPosition == stand) pads_.back().ingredient = true;
          }
        }
      }
    }
    // A boost's spot shows its pedestal, which is one of the places below, and takes him all round it from its entry
    // on: what matters of it is that there is a way in.
    for (const Fixture& fixture : floor_.Fixtures()) {
      const auto* boost = fixture.root.Get<SpetcialUpgradeObject>();
      if (!boost || !boost->m_Collider) continue;
      const Volume volume = boost->m_Collider->WorldVolume();
      const Footprint ground =
          Rectangle(Ground(volume.center), Ground(volume.axes[0]), Vec2(volume.half_size.x, volume.half_size.z));
      const Entry* after = fixture.node.Has("after") ? &table_.Named(fixture.node["after"]) : nullptr;
      boosts_.push_back(
          {"the boost spot " + NameOf(fixture.root), ground, {after, false, nullptr}, fixture.node, &fixture.root});
    }
    for (const auto& [fixture, spot] : floor_.Spots()) {
      spots_.push_back({"the place " + NameOf(*spot), Square(spot->Position(), kDoctorWidth), LifeOf(*spot),
                        fixture->node, &fixture->root});
    }
    for (const NavObstacle* obstacle : floor_.All<NavObstacle>()) {
      if (!obstacle->IsEnabled() || obstacle->object().HasTag(Floor::kPassingTag)) continue;
      const Fixture* fixture = FixtureOf(obstacle->object());
      if (!fixture) continue;
      const Object& root = RootOf(obstacle->object());
      stands_.push_back({fmt::format("{} ({})", root.name, fixture->node.Where()), obstacle->WorldFootprint(),
                         LifeOf(obstacle->object()), fixture->node, &root});
      stands_.back().station = fixture->prefab == kStationPrefab;
      if (const Object* owner = obstacle->object().Parent()) stands_.back().tall = TallParts(*owner);
    }
    for (const Fixture& fixture : floor_.Fixtures()) {
      if (fixture.prefab != "prop" || fixture.root.GetInChildren<NavObstacle>()) continue;
      for (const Model* model : TallParts(fixture.root)) {
        // A rug lies under the sofa, and a poster hangs on the wall above a cabinet.
        const Mesh& mesh = model->asset()->mesh();
        const Bounds bounds = Bounds{mesh.min, mesh.max}.Transformed(model->DrawMatrix());
        if (bounds.max.y < kFlat || bounds.min.y > kOnTheFloor) continue;
        loose_.push_back({fmt::format("{} ({})", fixture.id, fixture.node.Where()), Under(*model), LifeOf(fixture.root),
                          fixture.node, &fixture.root});
      }
    }
    for (const std::deque<Entry>* entries : {&table_.entries, &table_.gemZones}) {
      for (const Entry& entry : *entries) {
        if (entry.IsZone() && entry.spot) {
          plates_.push_back({"the price of \"" + entry.id + "\"",
                             Square(*entry.spot, kPurchasePlateSize),
                             {&entry, true, &entry},
                             entry.node,
                             nullptr,
                             &entry});
          prices_.push_back(plates_.back());
          prices_.back().ground = Square(*entry.spot, kPriceSize);
          prices_.back().entry = &entry;
        }
        // A key room's pad, by its door, from when the key is offered until the room is open.
        const UnlockRoom* key = entry.object ? entry.object->Get<UnlockRoom>() : nullptr;
        if (key && key->m_RugPlane && key->m_RugPlane->m_RugSprite) {
          const Vec3 at = key->m_RugPlane->object().Position();
          pads_.push_back({fmt::format("the key spot of \"{}\" at [{:.1f}, {:.1f}]", entry.id, at.x, at.z),
                           PadOf(*key->m_RugPlane),
                           {&entry, true, &entry},
                           entry.node,
                           nullptr,
                           &entry,
                           TakingOf(*key->m_RugPlane)});
        }
        const Chore* chore = entry.object ? entry.object->Get<Chore>() : nullptr;
        if (!chore) continue;
        // The pile or the carton, not the arrow that points at it.
        const Model* model = nullptr;
        for (const Model* part : entry.object->GetAllInChildren<Model>()) {
          if (!model && part->asset() && !part->object().GetInParents<Arrow>()) model = part;
        }
        if (!model) continue;
        const Box* box = entry.object->Get<Box>();
        const bool drops = box && box->m_ActivateObjectAnimation;
        piles_.push_back({fmt::format("{} \"{}\" ({})", box ? "the box" : "the rubbish", entry.id, entry.node.Where()),
                          Under(*model),
                          {drops ? &entry : nullptr, true, &entry},
                          entry.node,
                          nullptr,
                          &entry});
        piles_.back().height = HeightOf(*model);
        piles_.back().tall = {model};
      }
    }
  }

  /// Nothing that stands covers what must be seen while both are there.
  void CheckCovers() {
    const auto check = [&](const Thing& shown, const Thing& cover, bool ownParts) {
      if (!ownParts && shown.root && shown.root == cover.root) return;
      if (Depth(shown.ground, cover.ground) <= kGrazing || !shown.life.MeetsWith(cover.life)) return;
      if (!blamed_.insert({shown.name, cover.name}).second) return;
      floor_.Require(false, shown.line, shown.name + " lies under " + cover.name);
    };
    // A heap or a carton over any part of a plate hides its edge and the fill that tells how much is paid, and he
    // stands there with the cash to clear it instead of paying.
    for (const Thing& cover : piles_) {
      for (const std::vector<Thing>* shown : {&pads_, &plates_, &spots_, &stands_}) {
        for (const Thing& thing : *shown) check(thing, cover, true);
      }
    }
    for (const Thing& cover : stands_) {
      // A fixture's own places are on its furniture, as a patient lies on his bed, and some of its pads reach over
      // it: a first-aid slot's over the stretcher that parks there.
      for (const Thing& pad : pads_) check(pad, cover, false);
      for (const Thing& price : prices_) check(price, cover, false);
      for (const Thing& spot : spots_) check(spot, cover, false);
    }
    // The camera looks north at a slant, so what stands tall hides the floor just beyond it: a pad or a price there
    // is as hidden as one under it.
    const auto behind = [&](const Thing& shown, const Thing& cover, float face) {
      if (shown.root && shown.root == cover.root) return;
      // Most things stand nowhere near one another: the floor that all of the cover may hide, worked out once, is
      // enough to tell.
      const HiddenFloor& floor = HiddenFloorOf(cover);
      if (!floor.all || Depth(shown.ground, *floor.all) < 0) return;
      if (!shown.life.MeetsWith(cover.life) || blamed_.contains({shown.name, cover.name})) return;
      // The share of its middle that the camera cannot see, for that part of a model which stands over the floor.
      const std::vector<Vec2> samples = Samples(shown.ground, face);
      size_t hidden = 0;
      for (const Vec2 point : samples) {
        hidden += std::ranges::any_of(floor.parts, [&](const std::pair<const Model*, Footprint>& part) {
          if (!part.second.Contains(point)) return false;
          const std::vector<Triangle>& shadows = ShadowsOf(*part.first);
          return std::ranges::any_of(shadows, [&](const Triangle& shadow) { return Inside(shadow, point); });
        });
      }
      const float share = float(hidden) / samples.size();
      if (share < kHiddenShare) return;
      blamed_.insert({shown.name, cover.name});
      floor_.Require(
          false, shown.line,
          fmt::format("{} lies behind {} as the camera sees it ({:.0f} % of it)", shown.name, cover.name, share * 100));
    };
    for (const std::vector<Thing>* covers : {&stands_, &piles_}) {
      for (const Thing& cover : *covers) {
        for (const Thing& pad : pads_) behind(pad, cover, kPadFace);
        for (const Thing& price : prices_) behind(price, cover, 1);
      }
    }
    // A plate takes his cash wherever he stands still on it, so it lies on no pad that shows while it does.
    for (const Thing& plate : plates_) {
      for (const Thing& pad : pads_) check(pad, plate, true);
    }
    for (const Thing& a : stands_) {
      for (const Thing& b : stands_) {
        if (&a < &b) check(a, b, false);
      }
    }
    // A prop that keeps nobody off still stands clear of what does, as a vase of flowers is not put inside a bin, and
    // of the pads and prices that he walks onto.
    for (const Thing& prop : loose_) {
      for (const Thing& stand : stands_) check(prop, stand, false);
      for (const Thing& pad : pads_) check(pad, prop, false);
      for (const Thing& price : prices_) check(price, prop, false);
    }
    // A box dropped on rubbish, two boxes against each other, or one just behind another as the camera sees them,
    // read as one heap.
    for (const Thing& a : piles_) {
      for (const Thing& b : piles_) {
        const float depth = std::max(Depth(Seen(a), b.ground), Depth(a.ground, Seen(b)));
        if (&a >= &b || depth <= -kChoresApart || !a.life.MeetsWith(b.life)) continue;
        floor_.Require(
            false, b.line,
            fmt::format("{} stands less than {:.2f} m from {}, or the nearer hides it", b.name, kChoresApart, a.name));
      }
    }
    for (const Thing& plate : plates_) {
      floor_.Require(floor_.RoomAt({plate.ground.center.x, 0, plate.ground.center.y}), plate.line,
                     plate.name + " lies outside the building");
    }
    // A heap or a carton across a wall is half in the next room, where he cannot reach it from the side it shows on.
    for (const Thing& pile : piles_) {
      for (const Footprint& wall : Navigation::Mesh().Walls()) {
        if (Depth(pile.ground, wall) <= kGrazing) continue;
        floor_.Require(false, pile.line, pile.name + " stands across a wall");
        break;
      }
    }
  }

  /// What stands in the way of someone walking over that rectangle of the floor, if anything.
  std::optional<std::string> Blocker(const Footprint& way, const Life& life) const {
    if (!Navigation::Mesh().Sample({way.center.x, 0, way.center.y}, kBodyRadius + kGrazing)) return "the floor's end";
    for (const Footprint& wall : Navigation::Mesh().Walls()) {
      if (Depth(way, wall) > kGrazing) return "a wall";
    }
    for (const Thing& stand : stands_) {
      if (Depth(way, stand.ground) > kGrazing && stand.life.MeetsWith(life)) return stand.name;
    }
    return std::nullopt;
  }

  /// A pad or a plate can be walked onto from one side at least, by a way that leaves him his width to spare.
  void CheckOpenSides() {
    const auto check = [&](const Thing& thing) {
      const Vec2 extent = thing.ground.Extent();
      std::string blocked;
      for (const auto& [side, name] : {std::pair{Vec2(0, -1), "south"}, std::pair{Vec2(1, 0), "east"},
                                       std::pair{Vec2(-1, 0), "west"}, std::pair{Vec2(0, 1), "north"}}) {
        const Vec2 centre = thing.ground.center + side * (glm::dot(glm::abs(side), extent) + kApproach / 2);
        const Vec2 half = glm::abs(side) * (kApproach / 2) + glm::abs(Vec2(side.y, side.x)) * (kOpening / 2);
        const std::optional<std::string> blocker =
            Blocker(Footprint::Between(centre - half, centre + half), thing.life);
        if (!blocker) return;
        blocked += fmt::format("{}{} by {}", blocked.empty() ? "" : ", ", name, *blocker);
      }
      floor_.Require(
          false, thing.line,
          fmt::format("{} has no way onto it {:.1f} m wide: it is shut in {}", thing.name, kOpening, blocked));
    };
    for (const Thing& pad : pads_) check(pad);
    for (const Thing& plate : plates_) check(plate);
    for (const Thing& boost : boosts_) check(boost);
  }

  /// He steps from one of a machine's pads to the next with one short drag, and is never on two at once.
  void CheckMachines() {
    for (const Fixture& fixture : floor_.Fixtures()) {
      if (!fixture.root.GetInChildren<MachineLine>()) continue;
      std::vector<const Thing*> pads;
      for (const Thing& pad : pads_) {
        if (pad.root == &fixture.root) pads.push_back(&pad);
      }
      for (const Thing* pad : pads) {
        float nearest = 1e9f;
        const Thing* next = nullptr;
        for (const Thing* other : pads) {
          if (other == pad) continue;
          floor_.Require(other < pad || Depth(*pad->taking, *other->taking) <= 0, fixture.node,
                         pad->name + " and " + other->name + " take the doctor together where he stands between them");
          const float distance = glm::distance(pad->ground.center, other->ground.center);
          if (distance < nearest) nearest = distance, next = other;
        }
        if (!next) continue;
        // From the middle of one, one drag carries him well onto the next.
        const float toNext =
            nearest - (glm::dot(glm::abs(next->ground.center - pad->ground.center) / nearest, next->ground.Extent()) +
                       kBodyRadius);
        floor_.Require(toNext <= kShortDrag, fixture.node,
                       fmt::format("{} is {:.1f} m from {}, more than one short drag ({:.1f} m)", next->name, toNext,
                                   pad->name, kShortDrag));
      }
    }
  }

  /// He opens a box or sweeps a pile standing against it, and is still there when what it hid appears. A machine's
  /// stand there would fill his hands with an ingredient that the guide does not ask for, which only a bin takes from
  /// him again; a shelf there gives what its patients wait for, which is his next errand anyway.
  void CheckUnboxing() {
    for (const Thing& box : piles_) {
      if (!box.entry || box.entry->reveals.empty()) continue;
      const Footprint against = Rectangle(box.ground.center, box.ground.right, box.ground.half_size + kBodyRadius);
      for (const Thing& pad : pads_) {
        const bool revealed = std::ranges::any_of(
            box.entry->reveals, [&](const Object* shown) { return pad.root && &RootOf(*shown) == pad.root; });
        if (!revealed || !pad.ingredient || Depth(against, *pad.taking) <= kGrazing) continue;
        floor_.Require(false, box.line, fmt::format("{} is cleared standing on {}", box.name, pad.name));
      }
    }
  }

  /// What he carries is lost on a bin's pad, so it stands out of his way: clear of other pads, of doorways, and of the
  /// ways that he walks with full hands through its room.
  void CheckBin(const Fixture& fixture, const Footprint& taking) {
    const std::string name = "the bin " + fixture.id;
    const Life life = LifeOf(fixture.root);
    for (const Thing& pad : pads_) {
      if (pad.root == &fixture.root) continue;
      // From a stand he goes on with full hands, so he has room to turn away from it without touching the bin.
      floor_.Require(Depth(taking, *pad.taking) <= (pad.gives ? -kDoctorWidth : 0), fixture.node,
                     name + "'s pad leaves no room between it and " + pad.name);
    }
    // Where people walk through a doorway: its opening with his round beside it, and two of his widths either side.
    for (const ContentNode& doorway : floor_.File()["doorways"].Items()) {
      const Vec2 at = doorway["at"].As<Vec2>();
      const bool inWallAlongZ = std::ranges::any_of(floor_.File()["rooms"].Items(), [&](const ContentNode& room) {
        const Vec4 area = room["area"].As<Vec4>();
        return std::abs(area.x - at.x) < kGrazing || std::abs(area.z - at.x) < kGrazing;
      });
      const Vec2 size{doorway["width"].As<float>() + kDoctorWidth, 4 * kDoctorWidth};
      const Footprint door(at, inWallAlongZ ? Vec2(size.y, size.x) : size);
      floor_.Require(Depth(taking, door) <= 0, fixture.node,
                     name + "'s pad lies in the way through the doorway at " + doorway.Where());
    }
    CheckOffWalkways(name + "'s pad", fixture, taking, life);
  }

  /// What takes from him as he walks over it lies off the ways that he walks through its room while it stands, as the
  /// guide line draws them, from each pad, price, box or pile there to the next.
  void CheckOffWalkways(const std::string& name, const Fixture& fixture, const Footprint& taking, const Life& life) {
    // Pads that lie on one another count once.
    const Room* room = floor_.RoomAt({taking.center.x, 0, taking.center.y});
    std::vector<const Thing*> starts, ends;
    for (const std::vector<Thing>* things : {&pads_, &plates_, &piles_}) {
      for (const Thing& thing : *things) {
        const bool again = std::ranges::any_of(
            ends, [&](const Thing* other) { return glm::distance(other->ground.center, thing.ground.center) < 0.1f; });
        const bool inRoom = floor_.RoomAt({thing.ground.center.x, 0, thing.ground.center.y}) == room;
        if (thing.root == &fixture.root || again || !inRoom) continue;
        ends.push_back(&thing);
        starts.push_back(&thing);
      }
    }
    // And from where he comes into the room: a step inside each of its doorways from another room. He comes in from
    // the street only when the taxi first sets him down; after that nothing that he tends lies outside.
    std::vector<Thing> doorways;
    for (const ContentNode& doorway : floor_.File()["doorways"].Items()) {
      const Vec2 at = doorway["at"].As<Vec2>();
      for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        const Vec2 inside = at + side * kDoctorWidth, outside = at - side * kDoctorWidth;
        const Room* from = floor_.RoomAt({outside.x, 0, outside.y});
        if (floor_.RoomAt({inside.x, 0, inside.y}) != room || !from || from == room) continue;
        doorways.push_back({fmt::format("the doorway at [{:.1f}, {:.1f}]", at.x, at.y),
                            Square({inside.x, 0, inside.y}, kDoctorWidth),
                            {},
                            doorway});
      }
    }
    for (const Thing& doorway : doorways) starts.push_back(&doorway);
    std::set<const Thing*> blamed;
    const float size = glm::length(taking.half_size);
    for (const bool stations : {true, false}) {
      const Carving carving(stands_, stations);
      for (const Thing* start : starts) {
        for (const Thing* end : ends) {
          const Vec2 a = start->ground.center, b = end->ground.center;
          const float direct = glm::distance(a, b);
          const bool aside = glm::distance(a, taking.center) + glm::distance(taking.center, b) > direct + 2 * size;
          const bool away = (!stations && (start->station || end->station)) || !life.MeetsWith(start->life) ||
                            !life.MeetsWith(end->life);
          if (end == start || away || direct > kWalkwayLongest || aside || !start->life.MeetsWith(end->life) ||
              blamed.contains(end)) {
            continue;
          }
          const NavPath path = Navigation::Mesh().FindPath({a.x, 0, a.y}, {b.x, 0, b.y});
          for (size_t k = 1; k < path.corners.size(); ++k) {
            if (!taking.Crosses(Ground(path.corners[k - 1]), Ground(path.corners[k]), -kWalkwayMargin)) continue;
            blamed.insert(end);
            floor_.Require(false, fixture.node,
                           name + " lies on the way from " + start->name + " to " + end->name +
                               (stations ? "" : " while the upgrade stations are off"));
            break;
          }
        }
      }
    }
  }

  void CheckBins() {
    for (const Fixture& fixture : floor_.Fixtures()) {
      const Trash* bin = fixture.root.GetInChildren<Trash>();
      if (bin && bin->m_RugPlane) CheckBin(fixture, TakingOf(*bin->m_RugPlane));
    }
    // A boost's spot opens its offer as he walks over it, which stops him as a bin takes what he carries.
    for (const Thing& boost : boosts_) {
      const auto fixture =
          std::ranges::find(floor_.Fixtures(), boost.root, [](const Fixture& each) { return &each.root; });
      if (fixture != floor_.Fixtures().end()) CheckOffWalkways(boost.name, *fixture, Taking(boost.ground), boost.life);
    }
  }

  /// The floor that each tall part of a thing may hide, and all of them together.
  struct HiddenFloor {
    std::vector<std::pair<const Model*, Footprint>> parts;
    std::optional<Footprint> all;
  };
  const HiddenFloor& HiddenFloorOf(const Thing& thing) {
    auto found = hiddenFloors_.find(&thing);
    if (found != hiddenFloors_.end()) return found->second;
    HiddenFloor floor;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Model* part : thing.tall) {
      const Footprint hidden = Hidden(*part);
      floor.parts.emplace_back(part, hidden);
      low = glm::min(low, hidden.center - hidden.half_size);
      high = glm::max(high, hidden.center + hidden.half_size);
    }
    if (!floor.parts.empty()) floor.all = Footprint::Between(low, high);
    return hiddenFloors_.emplace(&thing, std::move(floor)).first->second;
  }

  const std::vector<Triangle>& ShadowsOf(const Model& model) {
    auto found = shadows_.find(&model);
    if (found == shadows_.end()) found = shadows_.emplace(&model, Shadows(model)).first;
    return found->second;
  }

  Floor& floor_;
  const FloorTable& table_;
  std::map<const Model*, std::vector<Triangle>> shadows_;
  std::map<const Thing*, HiddenFloor> hiddenFloors_;
  std::vector<Thing> pads_, plates_, spots_, stands_, piles_, boosts_;
  /// Props that keep nobody off, as drawn.
  std::vector<Thing> loose_;
  /// The middle of each plate, where its price and picture are drawn.
  std::vector<Thing> prices_;
  std::set<std::pair<std::string, std::string>> blamed_;
};

}  // namespace

void CheckLayout(Floor& floor) { Layout(floor).Run(); }

}  // namespace bedside
