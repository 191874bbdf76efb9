// The doctor driven by touch over each whole floor, every room open and everything in it bought: he goes round what he
// bumps into, and a pad takes him as soon as he sets foot on it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "engine/core/content_path.h"
#include "engine/core/input.h"
#include "engine/core/tween.h"
#include "engine/data/content.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/model/model.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/ui/joystick.h"
#include "game/economy/cash_bag.h"
#include "game/foundation/scene_loader.h"
#include "game/foundation/tags.h"
#include "game/items/drop_zone.h"
#include "game/items/medicine.h"
#include "game/items/medicine_holder.h"
#include "game/items/rug_plane.h"
#include "game/player/camera_holder.h"
#include "game/player/mover.h"
#include "game/player/player_controller.h"
#include "game/player/still_reach.h"
#include "game/progression/chores.h"
#include "game/progression/purchase_zone.h"
#include "support/game_test.h"
#include "world/floor/room.h"
#include "world/prefabs/parts.h"
#include "world/screens/label_layouts.h"

namespace bedside {
namespace {

constexpr float kStride = 3.75f / 60;  ///< A frame's walk at the doctor's first speed.
/// The middle of his head, which a player watches, as a share of his height.
constexpr float kHeadMiddle = 0.85f;

/// Notes whether the doctor has stood still inside a trigger: what every pad's owner waits for.
struct StandingProbe final : Component {
  explicit StandingProbe(const Mover& doctor) : doctor(doctor) {}
  void OnTriggerStay(Collider& other) override {
    if (other.object().Get<Mover>() == &doctor && doctor.IsStandingStill()) stood = true;
  }
  const Mover& doctor;
  bool stood = false;
};

/// A floor, and the share of a long test's cases that one run takes: the children's ward has too many corners to be
/// walked round in one test's time.
struct Walk {
  int floor;
  int part = 0;
  int parts = 1;
};

/// The parameter is the floor.
struct WalkingTest : GameTest, ::testing::WithParamInterface<Walk> {
  int FloorNumber() const { return GetParam().floor; }
  /// Whether the index-th case of a long test is this run's.
  bool IsMine(size_t index) const { return static_cast<int>(index % GetParam().parts) == GetParam().part; }

  void SetUp() override {
    // The upper floors are opened as a player comes back to them.
    if (FloorNumber() > 1) {
      saved_before["GameManager"] = R"({"GameManager":{"IsFirstPlay":"False"}})";
      saved_before[SceneLoader::LAST_SCENE_KEY] = FloorSceneName(FloorNumber());
    }
    Play();
    // The first play opens with the taxi that brings him.
    ASSERT_TRUE(
        RunUntil([&] { return Legs().IsActiveAndEnabled() && Find<ui::Joystick>()->IsActiveAndEnabled(); }, 30));
    for (Room* room : FindAll<Room>(Search::IncludeInactive)) room->Open();
    const std::string file = "floors/floor_" + std::to_string(FloorNumber()) + ".yaml";
    for (const ContentNode& line : ContentNode::Load(ContentPath(file))["fixtures"].Items()) {
      // Places, not people: the staff would go to work unhired.
      Object& fixture = FixtureNamed(line["id"].As<std::string>());
      if (&fixture == &Doctor() || fixture.GetInChildren<NavAgent>()) continue;
      fixture.SetActive(true);
    }
    // And what the chores and zones reveal inside them: the office's desk, the waiting chairs.
    const auto reveal = [](const std::vector<Object*>& objects) {
      for (Object* object : objects) {
        if (!object->GetInChildren<NavAgent>()) object->SetActive(true);
      }
    };
    for (const Chore* chore : FindAll<Chore>(Search::IncludeInactive)) reveal(chore->m_UnlockObject);
    for (const PurchaseZone* zone : FindAll<PurchaseZone>(Search::IncludeInactive)) reveal(zone->m_UnlockObject);
    Step();
    // An upper floor greets him with its offer once he stands still: he closes it before he sets off, as a player does.
    if (FloorNumber() > 1) {
      ASSERT_TRUE(RunUntil([&] { return TapButton("Close"); }, 10));
    }
  }

  NavAgent& Legs() const { return *Doctor().Get<NavAgent>(); }
  /// How far across the screen his arms are drawn beyond his body's round: a player who sees them on a pad has arrived.
  float Arms() const {
    const Model& body = *Doctor().GetInChildren<Model>();
    const Mesh& mesh = body.asset()->mesh();
    return std::max(-mesh.min.x, mesh.max.x) * body.object().WorldScale().x - kBodyRadius;
  }
  /// His body, not his reach, is on a pad other than that one.
  bool StandsOnAnotherPad(const Collider& pad) const {
    const Volume body = Volume::Capsule(Doctor().Position() + kUp * 0.75f, kBodyRadius, 1.5f);
    return std::ranges::any_of(OverlapVolume(body, LayerBit(kPadLayer)),
                               [&](const Collider* on) { return on != &pad; });
  }
  /// Walking away from the camera, his head is drawn over the near edge of a pad or a plate while his feet are still
  /// short of it: a player who sees that lets go. `edge` is the middle of that edge, on the ground.
  bool HeadDrawnOver(Vec2 edge) const {
    const Model& body = *Doctor().GetInChildren<Model>();
    const float top = body.asset()->mesh().max.y * body.object().WorldScale().y;
    const Camera& camera = *Camera::Main();
    return camera.WorldToScreen(Doctor().Position() + kUp * (top * kHeadMiddle)).y >=
           camera.WorldToScreen({edge.x, 0, edge.y}).y;
  }
  void PutDoctor(Vec2 at) {
    thumb.Lift();
    Step(2);
    // Where he last stood still may have opened a panel, or taken the joystick for a show.
    for (int panels = 0; panels < 3 && TapButton("Close"); ++panels) Run(0.5);
    The<PlayerController>().EnableMovement();
    Legs().Warp({at.x, 0, at.y});
    // The camera is with him, as it is for a player who walked there.
    The<CameraHolder>().object().SetPosition(Doctor().Position());
    Step();
  }
  /// He walks onto every pad empty-handed, as a new player comes to the first ones. What shows only while he carries
  /// something, a shelf's drop zone, has gone once this returns.
  void EmptyHands() {
    MedicineHolder& stack = *Doctor().GetInChildren<MedicineHolder>();
    const bool carried = !stack.ReturnMedicineList().empty();
    for (Medicine* item : std::vector(stack.ReturnMedicineList())) {
      stack.RemoveMedicineFromList(*item);
      item->object().SetActive(false);
    }
    Step();
    if (carried) Run(tween::kPopSeconds + 0.05f);
  }
  /// Whether someone can walk a straight line there, touching nothing on the way.
  static bool IsClear(Vec2 from, Vec2 to) {
    constexpr float kStep = 0.1f;
    if (!Navigation::Mesh().Sample({from.x, 0, from.y}, 0)) return false;
    const int steps = static_cast<int>(std::ceil(glm::distance(from, to) / kStep));
    for (int i = 0; i < steps; ++i) {
      const Vec2 a = glm::mix(from, to, float(i) / steps), b = glm::mix(from, to, float(i + 1) / steps);
      if (glm::distance(Ground(Navigation::Mesh().Slide({a.x, 0, a.y}, {b.x - a.x, 0, b.y - a.y})), b) > 0.005f) {
        return false;
      }
    }
    return true;
  }
};

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

/// How far a body centred there is from touching the pad: 0 or less once it does. With `arms`, a body drawn that much
/// wider than its round on either side across the screen.
float GapToPad(const RugPlane& pad, Vec2 body, float arms = 0) {
  const Object& object = pad.object();
  const Vec2 right = Ground(object.Right()), forward = Ground(object.Forward());
  const Vec2 local = body - Ground(object.Position());
  const Vec2 across = glm::abs(Vec2(right.x, forward.x)) * arms;
  const Vec2 half = pad.m_RugSprite->size * Vec2(object.WorldScale().x, object.WorldScale().z) / 2.f + across;
  const Vec2 outside = glm::max(glm::abs(Vec2(glm::dot(local, right), glm::dot(local, forward))) - half, Vec2(0));
  return glm::length(outside) - kBodyRadius;
}

const Object& RootOf(const Component& component) {
  const Object* root = &component.object();
  while (root->Parent()) root = root->Parent();
  return *root;
}

/// The trigger that a pad marks: on the pad itself or on the spot that holds it, or, for a station, on the doctor's
/// place beside it, where the pad lies, switched on only while a patient waits there.
Collider* TriggerOf(const RugPlane& pad) {
  for (Object* object = &pad.object(); object; object = object->Parent()) {
    for (Collider* collider : object->GetAll<Collider>()) {
      if (!collider->IsMover() && collider->IsEnabled()) return collider;
    }
    if (object->GetAll<Collider>().size() > 0) return nullptr;
  }
  for (Collider* collider : RootOf(pad).GetAllInChildren<Collider>()) {
    if (!collider->IsMover() && collider->object().layer == kPadLayer && collider->object().HasTag(tags::kStation) &&
        glm::distance(Ground(collider->object().Position()), Ground(pad.object().Position())) < 0.05f) {
      return collider;
    }
  }
  return nullptr;
}

TEST_P(WalkingTest, EveryPadTakesTheDoctorAtTheFirstTouchOfItsEdgeFromEverySideHeCanComeFrom) {
  const Mover& doctor = *Doctor().Get<Mover>();
  const float arms = Arms();
  int tried = 0;
  std::ostringstream missed;
  std::vector<RugPlane*> pads = FindAll<RugPlane>(Search::IncludeInactive);
  // The hand-over and station pads, offered out of turn below, come last, so that none of them stirs up what the
  // others find.
  std::ranges::stable_partition(pads, [](const RugPlane* pad) {
    const Collider* trigger = TriggerOf(*pad);
    return !trigger || !(trigger->object().HasTag(tags::kTreatment) || trigger->object().HasTag(tags::kStation));
  });
  // Shown or not, a fixture's other pads are kept clear of, but for a shelf's drop zone, which shows only while he
  // carries what it takes: empty-handed he walks over where it lies onto the shelf's pad, which must take him as soon
  // as he is drawn on it. A bed's pads, which lie on one another, never show together.
  const auto isDropZone = [](const RugPlane* pad) {
    return pad->object().Parent() && pad->object().Parent()->Parent() &&
           pad->object().Parent()->Parent()->Get<MedicineDropIntoTable>();
  };
  const auto isBeds = [](const RugPlane* pad) {
    const Collider* trigger = TriggerOf(*pad);
    return trigger && (trigger->object().HasTag(tags::kTreatment) || trigger->object().HasTag(tags::kDirtyBed) ||
                       trigger->object().HasTag(tags::kEmptyBed));
  };
  const auto touchesAnother = [&](const RugPlane* pad, Vec2 body) {
    return std::ranges::any_of(pads, [&](const RugPlane* other) {
      const bool sameRoot = &RootOf(*other) == &RootOf(*pad);
      return other != pad && other->m_RugSprite && (other->IsActiveAndEnabled() || (sameRoot && !isDropZone(other))) &&
             !(sameRoot && isBeds(other) && isBeds(pad)) && GapToPad(*other, body, arms) <= 0;
    });
  };
  for (RugPlane* pad : pads) {
    Collider* trigger = TriggerOf(*pad);
    if (!trigger || !pad->m_RugSprite) continue;
    // A bed's or a seat's pad for the doctor's hand-over shows while its patient waits: it is offered here in its turn.
    // The pad to clean a bed is the same as its free one.
    // So is a station's, which shows with its trigger while a patient waits to be seen.
    const Object& spot = trigger->object();
    const bool offered = spot.HasTag(tags::kTreatment) || spot.HasTag(tags::kStation);
    std::vector<Object*> shown;
    for (Object* object = &pad->object(); offered && object; object = object->Parent()) {
      if (!object->IsActiveSelf()) shown.push_back(object);
      object->SetActive(true);
    }
    // A station shrinks away while it is closed, and opens at its full size.
    const bool enabled = trigger->IsEnabled();
    const Vec3 scale = trigger->object().LocalScale();
    if (offered) {
      trigger->SetEnabled(true);
      trigger->object().SetLocalScale(Vec3(1));
    }
    const struct Hide {
      ~Hide() {
        trigger.SetEnabled(enabled);
        trigger.object().SetLocalScale(scale);
        for (Object* object : shown) object->SetActive(false);
      }
      std::vector<Object*>& shown;
      Collider& trigger;
      bool enabled;
      Vec3 scale;
    } hide{shown, *trigger, enabled, scale};
    if (!pad->IsActiveAndEnabled()) continue;
    // Drawn back on purpose: a shelf's pad from its drop zone, from whose side he steps onto the drop zone first, and a
    // machine's intake, which takes what he carries as he walks on.
    if (trigger->GetShape().size.x < pad->m_RugSprite->size.x - 0.01f) continue;
    StandingProbe& probe = trigger->object().Add<StandingProbe>(doctor);
    // A bin, where what he carries is lost, takes him only once he stands on it, not as soon as he is drawn over it.
    const bool isBin = spot.HasTag(tags::kTrash);
    const Vec2 centre = Ground(pad->object().Position());
    for (float heading = 0; heading < 360; heading += 45) {
      const Vec2 way = Heading(heading);
      // Walking away from the camera, he is let go as soon as his head is drawn over the pad's near edge.
      float depth = 0;
      while (GapToPad(*pad, centre - way * depth) + kBodyRadius <= 0) depth += 0.01f;
      const Vec2 edge = centre - way * depth;
      // From two metres out, on a line that meets the pad's edge with nothing in between, not even another pad.
      float reach = 0;
      while (GapToPad(*pad, centre - way * reach, arms) <= 0) reach += 0.02f;
      const Vec2 start = centre - way * (reach + 2);
      if (!IsClear(start, centre - way * reach) || touchesAnother(pad, centre - way * (reach - 0.05f))) continue;
      // Off the pad that took him last, where he would take again what he is to lose: carried onto a machine's intake, a
      // supply stand's ingredient would close the stand once the machine has enough.
      PutDoctor(start);
      EmptyHands();
      // A stand that an earlier walk emptied switches its trigger off at once, and its pad shrinks away after.
      RunUntil([&] { return trigger->IsEnabled() || !pad->IsActiveAndEnabled(); }, 1);
      if (!pad->IsActiveAndEnabled()) continue;  // A drop zone, which shows only while he carries what it takes.
      ++tried;
      bool touched = false;
      // Each heading is walked on its own: one that took him says nothing of the next.
      probe.stood = false;
      // A panel that opens on the way, as one may where he passes, is closed and the walk begun again.
      for (int attempt = 0; attempt < 2 && !probe.stood; ++attempt) {
        PutDoctor(start);
        if (!IsClear(start, centre - way * reach)) break;  // A door is shut, or something has been set down.
        probe.stood = false;
        touched = RunUntil(
            [&] {
              thumb.Steer({way.x, 0, way.y});
              return GapToPad(*pad, Ground(Doctor().Position()), arms) <= 0 ||
                     (heading == 90 && !isBin && HeadDrawnOver(edge));
            },
            2);
        thumb.Lift();
        if (touched) probe.stood = RunUntil([&] { return probe.stood; }, 0.5);
      }
      if (!probe.stood) {
        missed << trigger->object().name << " of " << RootOf(*trigger).name << " from " << heading << " degrees, "
               << (touched ? "stopped on its edge" : "never reached it") << " at " << Doctor().Position().x << ", "
               << Doctor().Position().z;
        // Stopped on another, he reaches no further up the screen.
        const Volume body = Volume::Capsule(Doctor().Position() + kUp * 0.75f, kBodyRadius, 1.5f);
        for (const Collider* on : OverlapVolume(body, LayerBit(kPadLayer))) {
          if (on != trigger) missed << ", on " << on->object().tag << " of " << RootOf(*on).name;
        }
        missed << "\n";
      }
    }
    probe.SetEnabled(false);
  }
  std::printf("%d walks onto pads\n", tried);
  EXPECT_GT(tried, 30);
  EXPECT_EQ(missed.str(), "");
}

/// What a player sees of a spot on the floor without a pad, from above: a purchase zone's plate, or the boxes round the
/// models of a pile, a box or a bag, each turned as its model is.
struct Drawn {
  struct Part {
    Vec2 centre, right, forward, half;
  };
  std::vector<Part> parts;
  Vec2 min{1e9f}, max{-1e9f};

  void Add(const Mat4& matrix, Vec3 low, Vec3 high) {
    const Vec3 centre = matrix * Vec4((low + high) / 2.f, 1);
    const Vec3 right = matrix[0], forward = matrix[2];
    const Vec2 half = Vec2(glm::length(right) * (high.x - low.x), glm::length(forward) * (high.z - low.z)) / 2.f;
    parts.push_back({Ground(centre), glm::normalize(Ground(right)), glm::normalize(Ground(forward)), half});
    const Bounds bounds = Bounds{low, high}.Transformed(matrix);
    min = glm::min(min, Ground(bounds.min));
    max = glm::max(max, Ground(bounds.max));
  }
  /// How far a body centred there, its arms drawn that much wider across the screen, is from touching any of it: 0 or
  /// less once it does.
  float Gap(Vec2 body, float arms) const {
    float gap = 1e9f;
    for (const Part& part : parts) {
      const Vec2 local{glm::dot(body - part.centre, part.right), glm::dot(body - part.centre, part.forward)};
      const Vec2 half = part.half + glm::abs(Vec2(part.right.x, part.forward.x)) * arms;
      gap = std::min(gap, glm::length(glm::max(glm::abs(local) - half, Vec2(0))) - kBodyRadius);
    }
    return gap;
  }
};

Drawn DrawnOf(const Collider& trigger) {
  const Object& object = trigger.object();
  Drawn drawn;
  if (object.HasTag(tags::kMoneyZone) || object.HasTag(tags::kGemZone)) {
    const Vec3 half = Vec3(kPurchasePlateSize, 0, kPurchasePlateSize) / 2.f;
    drawn.Add(Compose(object.Position(), object.Rotation(), Vec3(1)), -half, half);
    return drawn;
  }
  for (const Model* model : object.GetAllInChildren<Model>()) {
    // Not the guide arrow that floats over it.
    if (!model->asset() || model->object().Parent()->name == "Arrow") continue;
    const Mesh& mesh = model->asset()->mesh();
    drawn.Add(model->DrawMatrix(), mesh.min, mesh.max);
  }
  return drawn;
}

// Up to a minute a floor in the release build: a walk onto every zone, pile, box and bag from every side, so it is left
// out under the sanitizers with the other long ones.
TEST_P(WalkingTest, EveryZonePileBoxAndBagTakesTheDoctorAtTheFirstTouchOfWhatIsDrawnOfItLongPlaythrough) {
  const Mover& doctor = *Doctor().Get<Mover>();
  const float arms = Arms();
  int tried = 0, blocked = 0;
  std::ostringstream missed;
  for (Collider* trigger : FindAll<Collider>(Search::IncludeInactive)) {
    const Object& spot = trigger->object();
    if (!(spot.HasTag(tags::kMoneyZone) || spot.HasTag(tags::kGemZone) || spot.HasTag(tags::kRubbish) ||
          spot.HasTag(tags::kBox) || spot.HasTag(Reward::kTag))) {
      continue;
    }
    // One at a time, as the floor offers them.
    std::vector<Object*> shown;
    for (Object* object = &trigger->object(); object; object = object->Parent()) {
      if (!object->IsActiveSelf()) shown.push_back(object);
      object->SetActive(true);
    }
    // As it is once it is offered: a pile's and a box's switch on with their labels.
    const bool enabled = trigger->IsEnabled();
    trigger->SetEnabled(true);
    Step();
    StandingProbe& probe = trigger->object().Add<StandingProbe>(doctor);
    const Drawn drawn = DrawnOf(*trigger);
    const Vec2 centre = (drawn.min + drawn.max) / 2.f;
    for (float heading = 0; heading < 360; heading += 45) {
      const Vec2 way = Heading(heading);
      // Walking away from the camera, he is let go as soon as his head is drawn over the near edge of a plate, a pile
      // or a box; a cash bag he walks over is taken as soon as he touches it.
      const bool seen = !spot.HasTag(Reward::kTag) && heading == 90;
      float depth = 0;
      while (drawn.Gap(centre - way * depth, 0) + kBodyRadius <= 0) depth += 0.01f;
      const Vec2 edge = centre - way * depth;
      float reach = 0;
      while (drawn.Gap(centre - way * reach, arms) <= 0) reach += 0.02f;
      const Vec2 start = centre - way * (reach + 2);
      if (!IsClear(start, centre - way * reach)) continue;
      ++tried;
      PutDoctor(start);
      probe.stood = false;
      const bool touched = RunUntil(
          [&] {
            thumb.Steer({way.x, 0, way.y});
            return drawn.Gap(Ground(Doctor().Position()), arms) <= 0 || (seen && HeadDrawnOver(edge));
          },
          2);
      thumb.Lift();
      // With every fixture bought, what a zone sells may stand on its way; the corners are the other test's.
      if (!touched) {
        ++blocked;
        continue;
      }
      probe.stood = RunUntil([&] { return probe.stood; }, 0.5);
      // Stopped on another pad, he reaches no further up the screen: here, what the zone sells.
      if (!probe.stood && StandsOnAnotherPad(*trigger)) {
        ++blocked;
        continue;
      }
      if (!probe.stood) {
        missed << spot.tag << " " << RootOf(*trigger).name << " from " << heading << " degrees, "
               << "stopped on its edge at " << Doctor().Position().x << ", " << Doctor().Position().z << "\n";
      }
    }
    probe.SetEnabled(false);
    trigger->SetEnabled(enabled);
    for (Object* object : shown) object->SetActive(false);
    Step();
  }
  EXPECT_GT(tried, 20);
  EXPECT_LT(blocked, tried / 10);
  EXPECT_EQ(missed.str(), "");
}

/// The corners are the longest walk, and are shared out over runs on the largest floor.
struct CornerTest : WalkingTest {};

TEST_P(CornerTest, TheDoctorGoesRoundEveryCornerThatHeIsPushedIntoOffTheWallLongPlaythrough) {
  // Every corner of every wall and every piece of furniture, pushed into from all round its tip: head on, and along
  // either side as one runs past a wall's end.
  struct Corner {
    Vec2 at, outwards;
  };
  std::vector<Corner> corners;
  const auto addCorners = [&](const Footprint& footprint) {
    const Vec2 up{-footprint.right.y, footprint.right.x};
    for (const Vec2 sign : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
      const Vec2 at =
          footprint.center + footprint.right * footprint.half_size.x * sign.x + up * footprint.half_size.y * sign.y;
      if (std::ranges::any_of(corners, [&](const Corner& other) { return glm::distance(other.at, at) < 0.15f; })) {
        continue;
      }
      corners.push_back({at, glm::normalize(footprint.right * sign.x + up * sign.y)});
    }
  };
  for (const Footprint& wall : Navigation::Mesh().Walls()) addCorners(wall);
  for (const Footprint& hole : Navigation::Mesh().Holes()) addCorners(hole);

  int tried = 0;
  std::ostringstream caught;
  for (size_t index = 0; index < corners.size(); ++index) {
    if (!IsMine(index)) continue;
    const Corner& corner = corners[index];
    const float outwards = glm::degrees(std::atan2(corner.outwards.y, corner.outwards.x));
    for (float turn = -90; turn <= 90; turn += 45) {
      const float heading = outwards + 180 + turn;
      const Vec2 way = Heading(heading);
      // Aiming at the tip, or past it a little way out, where a way round is open.
      const Vec2 start = corner.at + corner.outwards * (turn == 0 ? 0.f : 0.45f) - way * 0.9f;
      if (!IsClear(start, start + way * 0.5f)) continue;
      PutDoctor(start);
      // Some places open a panel as soon as he stands there; those are for other tests.
      Step(3);
      if (TapButton("Close")) continue;
      // Nor where a label's button lies wherever the thumb would take hold of the joystick.
      for (int frame = 0; frame < 3; ++frame) {
        thumb.Steer({way.x, 0, way.y});
        Step();
      }
      if (!Input::IsHeld()) continue;
      ++tried;
      int still = 0, longest = 0;
      Vec2 where{0};
      bool takenOver = false;
      for (int frame = 0; frame < 30 && !takenOver; ++frame) {
        const Vec2 before = Ground(Doctor().Position());
        thumb.Steer({way.x, 0, way.y});
        Step();
        // A panel that opens as he passes, or a show, takes the thumb from him: no snag, and for other tests.
        takenOver = !The<PlayerController>().IsMovementEnabled();
        const Vec2 at = Ground(Doctor().Position());
        // Held up, although there is a way within 45 degrees of the push that touches nothing.
        const bool held = glm::distance(at, before) < kStride * 0.2f;
        const bool wayOpen = [&] {
          for (float turn = -45; turn <= 45; turn += 5) {
            if (IsClear(at, at + Heading(heading + turn) * kStride)) return true;
          }
          return false;
        }();
        still = held && wayOpen ? still + 1 : 0;
        if (still > longest) where = at;
        longest = std::max(longest, still);
      }
      if (takenOver) {
        --tried;
        continue;
      }
      if (longest > 4) {
        caught << "corner " << corner.at.x << ", " << corner.at.y << " at " << heading << " degrees: still for "
               << longest << " frames at " << where.x << ", " << where.y << "\n";
      }
    }
  }
  EXPECT_GT(tried, 500 / GetParam().parts);
  std::printf("%d corners tried\n", tried);
  EXPECT_EQ(caught.str(), "");
}

std::string WalkName(const ::testing::TestParamInfo<Walk>& walk) {
  std::string name = "Floor" + std::to_string(walk.param.floor);
  if (walk.param.parts > 1) name += "Part" + std::to_string(walk.param.part + 1);
  return name;
}

// Every floor is walked so.
INSTANTIATE_TEST_SUITE_P(Floors, WalkingTest, ::testing::Values(Walk{1}, Walk{2}, Walk{3}, Walk{4}), WalkName);
INSTANTIATE_TEST_SUITE_P(Floors, CornerTest, ::testing::Values(Walk{1}, Walk{2}, Walk{3}, Walk{4, 0, 2}, Walk{4, 1, 2}),
                         WalkName);

}  // namespace
}  // namespace bedside
