/// The coffee corner and the eatery: their seats and tables, their counters, the eatery's locked door, the waitress
/// and the chef.
#include "game/rooms/cafe.h"

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/effects/room_doors.h"
#include "game/foundation/tags.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/treatment_contract.h"
#include "game/staff/waitress.h"
#include "world/building/rooms.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"
#include "world/prefabs/worker_parts.h"

namespace bedside {

namespace {

using Kind = ActivitiesObjectEnum;

// A seat's chair is at its origin and the customer faces +Z, where the table stands. Whoever serves stands on a pad
// at the side of the table.
constexpr float kTableTop = 0.78f;
// 0.9 above the floor, so what is set down here lies clear of the 0.78 top.
constexpr float kOnTable = kTableTop + 0.12f;
constexpr Vec2 kTableFootprint{0.4f, 0.4f};
constexpr float kPropScale = 0.7f;
constexpr Vec3 kBubbleAbove{0, 2.2f, 0.2f};

// Starts hidden; the seat's list of props ties it to a medicine type. `at` is in the parent's
// space.
Object& AddProp(Object& parent, std::string_view model, Vec3 at) {
  Object& prop = parent.AddChild(std::string(model), at);
  prop.SetLocalScale(kPropScale);
  prop.Add<Model>(model);
  prop.SetActive(false);
  return prop;
}

/// The pad, points and bubble of one seat. `side` is +1 when the server stands at +X, -1 at -X.
template <class Seat>
Seat& AddSeatTreatment(Floor& floor, Fixture& fixture, AiPatientActivitie& spot, Vec2 seat, Vec2 table, float side) {
  auto& treatment = fixture.root.AddChild("Order").Add<Seat>();
  // With the cafe's table at (0, 1.2) and side +1 the pad lands at (1.15, 1.2) and the carrier's
  // yaw is 270; side -1 mirrors it to (-1.15, 1.2) with yaw 90.
  const Vec2 pad = table + Vec2(side * 1.15f, 0);
  WireTreatment(floor, fixture, treatment, spot, {pad, kPadSize, side > 0 ? 270.f : 90.f, OnMap(table, kOnTable)});
  treatment.m_PatientTreatmentType = PatientTreatmentType::Chair;
  // The bubble hangs from the fixture's root and not from the treatment, which is inactive and
  // moved to the pad by now. So it stays above the seat whatever the pad's position.
  treatment.m_ReceptPosition = &fixture.root.AddChild("Bubble", OnMap(seat) + kBubbleAbove);
  return treatment;
}

/// One seat of the coffee corner: a chair at a small round table. A healed patient may stop here on its way out.
void BuildCafeSeat(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kTable{0, 1.2f};
  Object& root = fixture.root;
  AiPatientActivitie& spot =
      AddSeat(floor, fixture, root, fixture["chair"].Or(std::string("cafe_chair")), Kind::CoffeShopActivitie);
  spot.m_EnvironmentType = AiPatientActivitie::EnvironmentType::AdditionalActivities;
  AddFurniture(root, "cafe_table", kTableFootprint, kTable);

  // Only "left" moves the server to -X; any other value counts as right.
  const float side = fixture["serve_from"].Or(std::string("right")) == "left" ? -1.f : 1.f;
  auto& seat = AddSeatTreatment<CoffePatientTreatment>(floor, fixture, spot, {0, 0}, kTable, side);
  seat.m_Recept = &AddRecipes(floor, fixture, "coffee_corner");
  seat.m_CoffeMovingPosition = &root.AddChild("Cup's place", OnMap(kTable + Vec2(0.16f, -0.12f), kOnTable));
  // Both kinds of donut share the plate. This replaces the chest as the place medicines move to,
  // so it has to come after the treatment is wired; the healing particles stay at the chest.
  seat.m_DonutMovingPosition = seat.m_MedicineMovingPosition =
      &root.AddChild("Plate", OnMap(kTable + Vec2(-0.14f, -0.08f), kOnTable));
  // Local positions can be reused for the props because the markers and the props have the same
  // parent.
  const Vec3 cup = seat.m_CoffeMovingPosition->LocalPosition();
  const Vec3 plate = seat.m_DonutMovingPosition->LocalPosition();
  // The strawberry donut is shifted by 0.05 and raised by 0.06, from (-0.14, 0.9, 1.12) to (-0.09,
  // 0.96, 1.12), so both donuts can be seen at once.
  seat.m_Props = {
      {MedicineType::CofeCup, &AddProp(root, "item_cofe_cup", cup)},
      {MedicineType::DonutChocolate, &AddProp(root, "item_donut_chocolate", plate)},
      {MedicineType::DonutStrawberry, &AddProp(root, "item_donut_strawberry", plate + Vec3(0.05f, 0.06f, 0))}};
  // The negated side puts the tips across from the server's pad: with the server at +X the pile is
  // at x = -1.1.
  seat.m_CostumerTips = &AddMoneyPile(floor, fixture, root, {-side * 1.1f, 0.6f}, 1);

  // The starter sits on the spot's object because the order itself is inactive until the customer
  // arrives. It shares that object with the spot whose event calls it, so the captured reference
  // lives as long as the event. The rug is known only once the treatment has been wired.
  auto& starter = spot.object().Add<ActivateDonutRecept>();
  starter.m_PacientTreatment = &seat;
  starter.m_RugPlane = &seat.m_RugPlane->object();
  spot.m_OnActivitieStart.Add([&starter] { starter.ActivatePacientTreatment(); });
}

// Used for the parent's and the child's seat alike. It must run after AddSeatTreatment, whose
// wiring would otherwise set the medicine position back to the chest. For the child's place at
// (0.42, 1.2) the glass stands at (0.62, 1.0) and the plate at (0.34, 1.04).
void WireEaterySeat(Fixture& fixture, EaterySeat& seat, Vec2 table, const char* name) {
  Object& root = fixture.root;
  seat.m_JuiceMovingPosition =
      &root.AddChild(std::string(name) + "'s glass", OnMap(table + Vec2(0.2f, -0.2f), kOnTable));
  seat.m_LunchMovingPosition = seat.m_MedicineMovingPosition =
      &root.AddChild(std::string(name) + "'s plate", OnMap(table + Vec2(-0.08f, -0.16f), kOnTable));
  const Vec3 glass = seat.m_JuiceMovingPosition->LocalPosition();
  const Vec3 plate = seat.m_LunchMovingPosition->LocalPosition();
  seat.m_Props = {{MedicineType::JuiceCup, &AddProp(root, "item_juice_cup", glass)},
                  {MedicineType::EateryBurger, &AddProp(root, "item_eatery_burger", plate)},
                  {MedicineType::EateryChicken, &AddProp(root, "item_eatery_chicken", plate + Vec3(0, 0.07f, 0))}};
}

/// A table of the eatery: the parent's chair and, beside it, the child's. The child's seat is no stop of its own;
/// it is taken when the parent sits down.
void BuildEateryTable(Floor& floor, Fixture& fixture) {
  constexpr float kApart = 0.42f;
  constexpr float kTableZ = 1.2f;
  Object& root = fixture.root;
  // The chairs stand at x = -0.42 and x = 0.42, each spot hanging from its own chair, while
  // orders, bubbles and props hang from the fixture's root and use its coordinates.
  Object& parentChair = root.AddChild("Parent's chair", OnMap({-kApart, 0}));
  AiPatientActivitie& parentSpot = AddSeat(floor, fixture, parentChair, "cafe_chair_teal", Kind::EateryActivitie);
  parentSpot.m_EnvironmentType = AiPatientActivitie::EnvironmentType::AdditionalActivities;
  Object& childChair = root.AddChild("Child's chair", OnMap({kApart, 0}));
  AiPatientActivitie& childSpot = AddSeat(floor, fixture, childChair, "child_chair", Kind::EateryActivitie);
  AddFurniture(root, "eatery_table", {1.1f, 0.4f}, {0, kTableZ});

  // One menu serves both seats, so the fixture's "recipes" key changes what the parent and the
  // child may order together.
  Recept& menu = AddRecipes(floor, fixture, "eatery");
  // The sides are opposite so that the pads lie at the outer ends of the table, at x = -1.57 for
  // the parent and x = 1.57 for the child, and never between the two.
  auto& parent =
      AddSeatTreatment<JanitorPatientTreatment>(floor, fixture, parentSpot, {-kApart, 0}, {-kApart, kTableZ}, -1);
  auto& child =
      AddSeatTreatment<ChildJanitorPatientTreatment>(floor, fixture, childSpot, {kApart, 0}, {kApart, kTableZ}, 1);
  parent.m_Recept = child.m_Recept = &menu;
  parent.m_ChildJanitorPatientTreatment = &child;
  WireEaterySeat(fixture, parent, {-kApart, kTableZ}, "Parent");
  WireEaterySeat(fixture, child, {kApart, kTableZ}, "Child");
  // One pile for the whole table, behind it at z = 1.95; it belongs to the parent's treatment.
  parent.m_CostumerTips = &AddMoneyPile(floor, fixture, root, {0, kTableZ + 0.75f}, 1);

  // Only the parent's arrival is listened to. The starter therefore holds both treatments and both
  // spots, so that one event can begin the two orders.
  auto& starter = parentSpot.object().Add<ActivateEateryRecept>();
  starter.m_JanitorPacientTreatment = &parent;
  starter.m_JanitorChildPacientTreatment = &child;
  starter.m_ParientActivitie = &parentSpot;
  starter.m_ChildActivitie = &childSpot;
  starter.m_RugPlane = &parent.m_RugPlane->object();
  parentSpot.m_OnActivitieStart.Add([&starter] { starter.ActivatePacientTreatment(); });
}

/// Where the chef works and the machines stand: it only stands in the way.
void BuildCounter(Floor&, Fixture& fixture, std::string_view model) { AddFurniture(fixture.root, model, {2.4f, 0.7f}); }

/// The eatery's door, padlocked and chained until its zone is bought. The doorway runs across the fixture's
/// facing, `width` wide.
void BuildJanitorsRoom(Floor&, Fixture& fixture) {
  // With the default width of 2 the door spans x = -1 to 1 and the sensor is 3 wide, reaching half
  // a unit past each side.
  const float width = fixture["width"].Or(2.f);
  Object& root = fixture.root;
  auto& room = root.Add<JanitorsRoom>();
  Object& door = AddSlidingDoor(root, {-width / 2, 0}, {width / 2, 0});
  auto& doors = root.Add<RoomDoors>();
  doors.m_Animator = door.Get<Animator>();
  Collider& sensor = AddSensor(root, tags::kRoomDoor, {width + 1, 3.4f});
  // Off from the start, so the door does not react to anyone while the room is locked; the room
  // keeps the sensor in its list of doors.
  sensor.SetEnabled(false);
  room.m_Doors = {&sensor};
  // Padlock and chain share this parent, so the room can remove both through one object.
  Object& lock = root.AddChild("Lock");
  Object& padlock = lock.AddChild("Padlock", {0, 0.7f, 0.14f});
  padlock.SetLocalScale(0.6f);
  padlock.Add<Model>("padlock");
  lock.AddChild("Chain").Add<Model>("door_chain");
  room.m_LockObject = &lock;
}

void BuildWaitress(Floor& floor, Fixture& fixture) {
  auto& waitress = fixture.root.Add<AiWaitressWorkerController>();
  AssembleCarrier(floor, fixture, waitress, "waitress");
  waitress.m_LabelEnum = LabelKind("NurseOutOfMedicineLabel");
  // Seats and counters are other fixtures and may be built after the waitress, so the links wait
  // until later. The callback holds the floor, the fixture and the waitress by reference.
  floor.Later([&floor, &fixture, &waitress] {
    for (const ContentNode& id : fixture["seats"].Items()) {
      // All treatments below the fixture are taken: a coffee seat gives one, an eatery table two,
      // the parent's and the child's.
      for (const NurseTreatment* seat : floor.FixtureOf(id).root.GetAllInChildren<NurseTreatment>()) {
        waitress.m_PacientTreatmentList.push_back(seat->ReturnPatientTreatment());
      }
    }
    waitress.m_CounterOutputs = LinkSources(floor, fixture["counters"]);
  });
}

// Reads the lists filled by the postponed linking, so it has to run after that. Every medicine in
// every recipe of her seats must come from one of her counters: if a recipe asks for a CofeCup and
// her counters give only donuts, the rule fails.
void CheckWaitress(Floor& floor, const Fixture& fixture, const AiWaitressWorkerController& waitress) {
  const auto require = [&](bool holds, const std::string& rule) { floor.Require(holds, fixture.node, rule); };
  require(!waitress.m_PacientTreatmentList.empty(), "a waitress needs cafe seats");
  require(!waitress.m_CounterOutputs.empty(), "a waitress needs counters");
  for (const IPatientTreatment* each : waitress.m_PacientTreatmentList) {
    const auto* seat = dynamic_cast<const CafeSeat*>(each);
    require(seat != nullptr, "a waitress serves only cafe seats");
    // A treatment of another kind has been reported above and has no recipe table to read here.
    if (!seat) continue;
    for (const PacientTreatmentRecept& recipe : seat->m_Recept->m_PacientTreatmentRecept) {
      for (const MedicineRequirement& line : recipe.m_Medicine) {
        const auto makes = [&](const MedicinePickUpPosition* counter) {
          return counter->ReturnType() == line.m_MedicineType;
        };
        require(std::ranges::any_of(waitress.m_CounterOutputs, makes),
                "a waitress needs a counter of " + std::string(NameOf(line.m_MedicineType)));
      }
    }
  }
  // A listed fixture without any treatment adds nothing to her list, so the loop above cannot
  // notice it; this one goes back to the ids.
  for (const ContentNode& id : fixture["seats"].Items()) {
    require(floor.FixtureOf(id).root.GetInChildren<CafeSeat>() != nullptr, "a waitress serves only cafe seats");
  }
}

void BuildChef(Floor& floor, Fixture& fixture) {
  auto& chef = fixture.root.Add<AiChefWorkerController>();
  AssembleStandingWorker(floor, fixture, chef, "chef");
  // The worker must be assembled first: the animator used here and the mesh the pan follows both
  // come from that step.
  fixture.root.Get<Animator>()->SetOverrides("cooking");
  Object& pan = fixture.root.AddChild("Pan");
  pan.Add<Model>("held_pan").FollowBone(chef.m_MeshRender, "hand_r");
}

void RegisterCafe(Catalog& catalog) {
  // Each prefab is listed with the keys a fixture may give it. A key read by a builder has to be
  // added here as well.
  catalog.prefabs["cafe_seat"] = {{"recipes", "chair", "serve_from"}, BuildCafeSeat};
  catalog.prefabs["eatery"] = {{"recipes"}, BuildEateryTable};
  catalog.prefabs["coffee_corner"] = {
      {}, [](Floor& floor, Fixture& fixture) { BuildCounter(floor, fixture, "cafe_counter"); }};
  catalog.prefabs["eatery_counter"] = {
      {}, [](Floor& floor, Fixture& fixture) { BuildCounter(floor, fixture, "eatery_counter"); }};
  catalog.prefabs["janitors_room"] = {{"width"}, BuildJanitorsRoom};
  catalog.prefabs["waitress"] = {{"seats", "counters", "bin"}, BuildWaitress};
  catalog.prefabs["chef"] = {{}, BuildChef};
  // The rule looks for the waitress on the root of each fixture, which is where BuildWaitress puts
  // her.
  catalog.rules.push_back([](Floor& floor) {
    for (const Fixture& fixture : floor.Fixtures()) {
      if (const auto* waitress = fixture.root.Get<AiWaitressWorkerController>())
        CheckWaitress(floor, fixture, *waitress);
    }
  });
}

}  // namespace

const CatalogFamily kFamily("cafe", RegisterCafe);

}  // namespace bedside
