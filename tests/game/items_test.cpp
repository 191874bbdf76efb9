/*
 * Plays a one-room floor and moves the doctor between stands, a supply box, shelves, a desk and a
 * bin, then reads the outcome from his stack, the shelf's counter and the hint. SetUp builds the
 * floor afresh, so no case leans on another. Items reach the stack in two ways: StandAt lets a
 * fixture do the giving at its own pace, while Give puts them on the stack directly when the
 * giving isn't what is tested. Waits are in game seconds and sit between two expected events, so
 * changing a fixture's pace means working out the waits again.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/tags.h"
#include "game/items/desk.h"
#include "game/items/dispenser.h"
#include "game/items/drop_zone.h"
#include "game/items/medicine_holder.h"
#include "game/items/medicine_manager.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/items/shelf.h"
#include "game/items/trash.h"
#include "game/items/warehouse.h"
#include "game/player/player_hints.h"
#include "support/game_test.h"
#include "world/prefabs/parts.h"

namespace bedside {
namespace {

using enum MedicineType;
using Kinds = std::vector<MedicineType>;

// The two shelves stand 2.1 apart, near enough for the syrup shelf's pad to touch the doctor while
// he is on the other shelf's drop zone. The case about a shelf of another kind needs that
// closeness, so moving either shelf can empty it of meaning.
constexpr const char* kFloor = R"(
floor: 1
rooms:
  - {id: hall, area: [-12, -6, 12, 6], tiles: mint}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -3]}
  - {id: pills, prefab: stand, at: [0, 2], item: Pill, warehouse: true}
  - {id: bags, prefab: stand, at: [3, 2], item: Pill_BagIgridiant}
  - {id: box, prefab: supply_box, at: [-3, 2], item: Pill, count: 5}
  - {id: shelf, prefab: shelf, at: [-6, 2], item: Pill, slots: 2}
  - {id: syrups, prefab: shelf, at: [-8.1, 2], item: Syrup, full: true}
  - {id: desk, prefab: desk, at: [9, 2], item: Syrup}
  - {id: bin, prefab: bin, at: [6, 2]}
)";

struct ItemsTest : GameTest {
  void SetUp() override {
    Play(kFloor);
    Run(1);
  }
  MedicineHolder& Stack() const { return The<MedicineHolder>("doctor"); }
  bool HintShows() const { return The<PlayerHints>().IsShown(); }
  // Keeps the order of the stack's own list, so comparing with a Kinds value checks the order as
  // well as the contents.
  Kinds Carried() const {
    Kinds kinds;
    for (const Medicine* item : Stack().ReturnMedicineList()) kinds.push_back(item->ReturnMedicineType());
    return kinds;
  }
  // A fixture can hold several places to stand, such as a shelf with a drop zone and a pad, so T
  // picks the place and id the fixture. The seconds count from the end of the walk.
  template <class T>
  void StandAt(const std::string& id, double seconds) {
    WalkTo(The<T>(id).object());
    Run(seconds);
  }
  // The pool takes an inactive item for a free one. Activating the item marks it as in use, so
  // that the next call gets a different one.
  static Medicine& Make(MedicineType kind) {
    Medicine& item = *MedicinePooler::Instance()->ReturnMedicine(kind);
    item.object().SetActive(true);
    return item;
  }
  // Fills the stack without any stand, then waits half a second for the items to fly into place.
  void Give(const Kinds& kinds) {
    for (const MedicineType kind : kinds) Stack().AddMedicine(Make(kind));
    Run(0.5);
  }
};

TEST_F(ItemsTest, AStandGivesAtItsPaceUntilTheStackIsFull) {
  WalkTo({-1.5f, 0, 0.9f});
  WalkTo({1.5f, 0, 0.9f});
  EXPECT_TRUE(Stack().IsEmpty()) << "running over a pad takes nothing";

  // The counts are read about 0.3, 0.92 and 1.54 seconds after he stops, and must be one, two and
  // three. The hint is read at about 2.76 seconds, when a fourth item finds no room, and must be
  // gone three seconds later.
  StandAt<MedicinePickUpPosition>("pills", 0.3);
  for (size_t count = 1; count <= 3; ++count) {
    EXPECT_EQ(Carried().size(), count);
    EXPECT_FALSE(HintShows());
    Run(0.62);
  }
  Run(0.6);
  EXPECT_TRUE(HintShows());
  EXPECT_EQ(The<PlayerHints>().m_Text->text, "NO SPACE");
  Run(3);
  EXPECT_EQ(Carried().size(), 3u);
  EXPECT_FALSE(HintShows());
  EXPECT_FALSE(The<SpawnMedicine>("pills").ReturnIsFreeSpace()) << "it has refilled";
}

TEST_F(ItemsTest, TheHintShowsOverTheStackThatHeHoldsUpWalkingAwayFromTheCamera) {
  // He comes to the stand from the south, so he faces away from the camera, and his stack rises over his head.
  StandAt<MedicinePickUpPosition>("pills", 2.5);
  ASSERT_TRUE(HintShows());
  const Camera& camera = *Camera::Main();
  const Vec3 top = Stack().Top();
  const Vec3 hint = The<PlayerHints>().object().Position();
  // Screen y grows upwards, so the greater value is the higher one. The comparison is made on the
  // screen because a point above the stack in the world could still be drawn over it from this
  // camera.
  EXPECT_GT(camera.WorldToScreen(hint).y, camera.WorldToScreen(top).y);
  EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(hint)), Vec2(camera.WorldToScreen(top))), 150.f)
      << "it is still his";
}

// The rule has to hold both ways round: a carried pill keeps the bag out, and after the bin has
// emptied his hands, a carried bag keeps the pills out.
TEST_F(ItemsTest, AnIngredientIsCarriedAlone) {
  Give({Pill});
  StandAt<MedicinePickUpPosition>("bags", 1);
  EXPECT_EQ(Carried(), Kinds{Pill});
  EXPECT_TRUE(HintShows());

  StandAt<Trash>("bin", 0.5);
  // Two seconds at the pill stand would fill all three places, yet here a single bag is expected.
  StandAt<MedicinePickUpPosition>("bags", 2);
  StandAt<MedicinePickUpPosition>("pills", 1);
  EXPECT_EQ(Carried(), Kinds{Pill_BagIgridiant});
}

// He arrives at the bags with three pills, and the stack is then emptied under him while he stays
// on the pad. The stand must notice the new room without his stepping off and on again, and the
// pill stand he left must not be the one to answer.
TEST_F(ItemsTest, ASourceEnteredWithAFullStackIsTheOneThatGives) {
  StandAt<MedicinePickUpPosition>("pills", 2);
  StandAt<MedicinePickUpPosition>("bags", 0.3);
  while (!Stack().IsEmpty()) Stack().RemoveMedicineFromList(*Stack().ReturnMedicineList().back());
  Run(1);
  EXPECT_EQ(Carried(), Kinds{Pill_BagIgridiant});
}

TEST_F(ItemsTest, AShelfTakesOnlyItsKindAndOnlyWhatFits) {
  const Object& zone = The<MedicineDropIntoTable>("shelf").object();
  EXPECT_FALSE(zone.IsActive());
  // Four items follow, one more than the three he can carry otherwise.
  Stack().SetMaxMedicineCapacity(4);
  Give({Pill, Syrup, Pill, Pill});
  EXPECT_TRUE(zone.IsActive());
  EXPECT_EQ(The<WareHouseManager>().ReturnMedicinePickUpPosition(Pill), &The<MedicinePickUpPosition>("pills"));
  // The shelf still has two free slots here. The other shelf is full from the start, so once this
  // one is full too the same call must answer null.
  EXPECT_NE(The<WareHouseManager>().ReturnRoomMedicineStackHolder(), nullptr);

  StandAt<MedicineDropIntoTable>("shelf", 1);
  // Pill, Syrup, Pill, Pill loses its first pill and one of the later two to the two slots. The
  // syrup is passed over without blocking the pill above it, and what is left moves down, which
  // puts the second item at a height of 0.35.
  ASSERT_EQ(Carried(), (Kinds{Syrup, Pill}));
  EXPECT_NEAR(Stack().ReturnMedicineList()[1]->object().LocalPosition().y, 0.35f, 1e-4) << "the stack closes up";
  EXPECT_EQ(The<ui::Text>("shelf").text, "2/2");
  EXPECT_EQ(The<WareHouseManager>().ReturnRoomMedicineStackHolder(), nullptr);

  StandAt<MedicineStackHolder>("shelf", 0.4);
  EXPECT_EQ(The<ui::Text>("shelf").text, "1/2");
  // With his hands empty nothing is left to put down, so the zone hides again although the shelf
  // has a free slot.
  StandAt<Trash>("bin", 1);
  EXPECT_FALSE(zone.IsActive());
}

TEST_F(ItemsTest, WhatHeHasPutDownIsNotHandedBackWhileHeStandsOnTheZoneBesideTheShelfsPad) {
  Give({Pill, Pill});
  const Object& zone = The<MedicineDropIntoTable>("shelf").object();
  const RugPlane& pad = *The<MedicineStackHolder>("shelf").m_RugPlane;
  const Vec3 way = glm::normalize(Flat(pad.object().Position() - zone.Position()));
  // On the zone, at its side nearer the shelf's pad.
  WalkTo(zone.Position() + way * 0.15f);
  // Three seconds would be time for several rounds of putting down and taking back if the pad
  // served him here. An empty stack beside a full shelf shows that it has settled.
  Run(3);
  EXPECT_TRUE(Stack().IsEmpty());
  EXPECT_FALSE(zone.IsActive());
  EXPECT_EQ(The<ui::Text>("shelf").text, "2/2");
  // Stepping onto the pad, he takes them as any time.
  WalkTo(pad.object().Position());
  Run(1);
  EXPECT_FALSE(Stack().IsEmpty());
}

TEST_F(ItemsTest, StoppedAcrossTheZoneAndTheShelfsOwnPadHePutsDownAndTakesNothingBackUntilHeMoves) {
  Give({Pill, Pill});
  const Object& zone = The<MedicineDropIntoTable>("shelf").object();
  const RugPlane& pad = *The<MedicineStackHolder>("shelf").m_RugPlane;
  WalkTo((zone.Position() + pad.object().Position()) / 2.f);
  Run(2);
  EXPECT_TRUE(Stack().IsEmpty());
  EXPECT_EQ(The<ui::Text>("shelf").text, "2/2");
  EXPECT_FALSE(HintShows());
  // This goes past the pad's middle by 0.3 of the distance between zone and pad, which takes his
  // body clear of the zone while he is still on the pad.
  WalkTo(pad.object().Position() + (pad.object().Position() - zone.Position()) * 0.3f);
  Run(1);
  EXPECT_FALSE(Stack().IsEmpty()) << "off the zone, the pad gives again";
}

// The first item he takes shows the shelf's drop zone, which draws the pad back from it: stopped where only the whole
// pad reached him, he was let go of after one, and the zone took it back.
TEST_F(ItemsTest, RunningOverTheZoneOntoTheShelfsPadEmptyHandedHeTakesUntilHisHandsAreFullWhereverHeStops) {
  MedicineStackHolder& shelf = The<MedicineStackHolder>("syrups");
  // Both positions are copied before the loop, so the stopping points stay the same even when the
  // pad is drawn back during a run.
  const Vec3 zone = The<MedicineDropIntoTable>("syrups").object().Position(), pad = shelf.m_RugPlane->object().Position();
  const Vec3 way = glm::normalize(Flat(pad - zone));
  // A stop of 0.3 lies three tenths of the way from the zone's middle to the pad's, and 1 is the
  // middle of the pad.
  for (const float stop : {0.3f, 0.4f, 0.5f, 0.7f, 1.f}) {  // From the zone's middle to the pad's.
    SCOPED_TRACE(stop);
    Doctor().Get<NavAgent>()->Warp(zone - way * 2.f);
    // The loop walks a copy of the list, because removing an item changes the list itself.
    // Returning the syrups to the shelf gives the next stop a full shelf of six and empty hands.
    for (Medicine* item : std::vector(Stack().ReturnMedicineList())) {
      Stack().RemoveMedicineFromList(*item);
      shelf.AddMedicine(*item);
    }
    Run(1);
    ASSERT_EQ(shelf.Count(), 6);
    ASSERT_TRUE(RunUntil([&] {
      thumb.Steer(way);
      // As way has length one, the dot product is how far he has gone past the stopping point,
      // negative while he is still short of it. The thumb is lifted in the first frame that
      // reaches zero.
      return glm::dot(Doctor().Position() - glm::mix(zone, pad, stop), way) >= 0;
    }, 5));
    thumb.Lift();
    Run(3);
    EXPECT_EQ(Carried(), (Kinds{Syrup, Syrup, Syrup}));
  }
}

TEST_F(ItemsTest, AShelfOfAnotherKindWhosePadReachesOverTheZoneStopsNoDrop) {
  Give({Pill, Pill});
  const Object& zone = The<MedicineDropIntoTable>("shelf").object();
  const Object& other = The<MedicineStackHolder>("syrups").object();
  const Vec3 way = glm::normalize(Flat(other.Position() - zone.Position()));
  // On the zone, towards its edge by the syrup shelf's pad, which his body touches there.
  WalkTo(zone.Position() + way * 0.45f);
  // Without this overlap the case would prove nothing, since the other shelf would have no chance
  // to interfere.
  ASSERT_TRUE(Overlap(other.Get<Collider>()->WorldVolume(), Doctor().Get<Collider>()->WorldVolume()));
  Run(1);
  EXPECT_EQ(The<ui::Text>("shelf").text, "2/2");
}

TEST_F(ItemsTest, AnEmptyHandedDoctorComingOverTheHiddenDropZoneIsTakenAtTheFirstTouchOfTheShelfsPad) {
  Give({Pill, Pill});
  StandAt<MedicineDropIntoTable>("shelf", 1);
  const Object& zone = The<MedicineDropIntoTable>("shelf").object();
  ASSERT_TRUE(Stack().IsEmpty());
  ASSERT_FALSE(zone.IsActive());

  const RugPlane& pad = *The<MedicineStackHolder>("shelf").m_RugPlane;
  const Vec3 way = glm::normalize(Flat(pad.object().Position() - zone.Position()));
  // The sprite's own width times the world scale, halved, gives the distance from the pad's middle
  // to its edge in world units.
  const float halfPad = pad.m_RugSprite->size.x * pad.object().WorldScale().x / 2;
  WalkTo(zone.Position() - way * 1.5f);
  // One push at full speed, let go as soon as his body meets the pad's near edge.
  ASSERT_TRUE(RunUntil(
      [&] {
        thumb.Steer(way);
        // With a half width of 0.5 and a body radius of 0.3, for example, he would let go 0.8
        // before the pad's middle.
        return glm::dot(Doctor().Position() - pad.object().Position(), way) >= -(halfPad + kBodyRadius);
      },
      3));
  thumb.Lift();
  EXPECT_TRUE(RunUntil([&] { return !Stack().IsEmpty(); }, 1.5));
}

// Of the five pills he takes three in two seconds, and the two left must survive both restarts.
// One syrup in hand then leaves room for exactly those two, so the box empties just as his stack
// fills and no hint is due.
TEST_F(ItemsTest, ABoxNeverRefillsAndIsGoneOnceEmptied) {
  StandAt<MedicineStackHolder>("box", 2);
  DropAndRestart();
  Restart();  // Before the box has caught up with its record.
  Run(1);
  EXPECT_EQ(The<MedicineStackHolder>("box").Count(), 2);

  Give({Syrup});
  StandAt<MedicineStackHolder>("box", 2.3);
  EXPECT_FALSE(FixtureNamed("box").IsActive());
  EXPECT_FALSE(HintShows());
  StandAt<MedicineDropIntoTable>("shelf", 1);
  EXPECT_EQ(Carried(), Kinds{Syrup}) << "the box vanished under him, and he can still fill a shelf";

  DropAndRestart();
  EXPECT_FALSE(FixtureNamed("box").IsActive());
}

TEST_F(ItemsTest, ADeskGivesAfterAnUnbrokenWait) {
  for (int i = 0; i < 2; ++i) The<TableMedicineHolder>("desk").AddMedicine(Make(Syrup));
  // Two stays of 2.5 seconds add up to more than the desk asks for, but the walk away between them
  // starts the wait again. The first syrup comes between 2.5 and 3.5 seconds into the second stay.
  StandAt<ItemPickUpPositionFromDesk>("desk", 2.5);
  WalkTo({9, 0, -2});
  StandAt<ItemPickUpPositionFromDesk>("desk", 2.5);
  EXPECT_TRUE(Stack().IsEmpty());
  Run(1);
  EXPECT_EQ(Carried().size(), 1u);
  Run(7);
  EXPECT_EQ(Carried().size(), 2u);
}

TEST_F(ItemsTest, TheBinNeverTakesANewborn) {
  Give({Pill});
  // The newborn lies between the pill and the syrup, so the bin has to pass over it to reach the
  // item on its other side.
  Stack().AddMedicine(Object::Create("Newborn").Add<Medicine>(Medicine::Template{BlanketChildC}));
  Give({Syrup});
  StandAt<Trash>("bin", 1);
  EXPECT_EQ(Carried(), Kinds{BlanketChildC});
}

/// Notes who stands in a trigger.
struct Touched final : Component {
  void OnTriggerStay(Collider& other) override { touched |= other.HasTag(tags::kPlayer); }
  // Once set it stays set, so a touch of a single frame isn't missed by a later look.
  bool touched = false;
};

/// How far north his trigger reaches from where he stands, beyond his body's round.
float ReachBeyondHisRound(const Object& doctor) {
  const Volume body = doctor.Get<Collider>()->WorldVolume();
  // This is the trigger's northern edge less the edge of his round. With the edge at 1.7, his feet
  // at 1 and a radius of 0.3 the answer is 0.4, and about zero means no reach beyond his body.
  return body.center.z + body.Extent().z - doctor.Position().z - kBodyRadius;
}

TEST_F(ItemsTest, StoppedShortOfAPadUpTheScreenHeReachesItOnlyIfHeStandsOnNoOtherAndABinWaitsForHisFeet) {
  // A pad that lies just beyond his round, up the screen, wherever he stops.
  const auto padAhead = [&] {
    Object& pad = Object::Create("Ahead");
    pad.SetPosition(Doctor().Position() + kForward * (kBodyRadius + 0.15f));
    AddTrigger(pad, "Ahead", {1, 0.1f});
    return &pad.Add<Touched>();
  };
  WalkTo({0, 0, -3});
  Run(0.5);
  ASSERT_GT(ReachBeyondHisRound(Doctor()), 0.1f) << "stopped on no pad, he reaches up the screen";
  // The pad is made in the capture, so it is created once, before the first look. A call inside
  // the body would make another pad at each look.
  EXPECT_TRUE(RunUntil([&, ahead = padAhead()] { return ahead->touched; }, 0.5));

  StandAt<MedicinePickUpPosition>("bags", 0.5);
  EXPECT_LT(ReachBeyondHisRound(Doctor()), 0.01f) << "stopped on a pad, he reaches no further";
  Touched& ahead = *padAhead();
  Run(0.5);
  EXPECT_FALSE(ahead.touched);

  // Up to the bin from the south with what the stand gave him, he stops as soon as his reach is on its pad.
  const Kinds held = Carried();
  ASSERT_FALSE(held.empty());
  const Collider& bin = *The<Trash>("bin").object().Get<Collider>();
  const Vec3 pad = bin.object().Position();
  // He comes closer by 0.1 at a time and rests 0.3 seconds after each move, because the longer
  // reach is there only once he has stopped. The loop ends at the first stop where his reach, and
  // not yet his feet, is on the bin's pad.
  for (float short_of = 2.5f; short_of > 0; short_of -= 0.1f) {
    WalkTo(pad - kForward * short_of);
    Run(0.3);
    if (Overlap(Doctor().Get<Collider>()->WorldVolume(), bin.WorldVolume())) break;
  }
  ASSERT_GT(ReachBeyondHisRound(Doctor()), 0.1f);
  Run(1);
  EXPECT_EQ(Carried(), held) << "the bin waits for his feet";
  EXPECT_FALSE(The<Trash>("bin").m_RugPlane->IsLit());
  WalkTo(Doctor().Position() + kForward * 0.7f);
  Run(1);
  EXPECT_TRUE(Stack().IsEmpty());
}

TEST_F(ItemsTest, ThePoolReusesFreeItemsForEverAndNeverAHiddenOne) {
  Medicine* first = &Make(Bandage);
  for (int use = 0; use < 3; ++use) {
    first->object().SetActive(false);
    ASSERT_EQ(&Make(Bandage), first);
  }
  // Hiding the stack hides the bandage on it without making it free. The pool has to give out
  // another one, or the item would be in two places.
  Stack().AddMedicine(*first);
  Stack().object().SetActive(false);
  EXPECT_NE(&Make(Bandage), first);
}

TEST_F(ItemsTest, AnItemHandedOnInFlightIsNotPulledBack) {
  Medicine& item = Make(Pill);
  Stack().AddMedicine(item);
  // Three frames leave the item in the air. The flight to the doctor must end when the shelf takes
  // the item over, or it would go on drawing it away from its slot.
  Step(3);
  Stack().RemoveMedicineFromList(item);
  The<MedicineStackHolder>("shelf").AddMedicine(item);
  Run(1);
  EXPECT_TRUE(item.object().IsUnder(FixtureNamed("shelf")));
  EXPECT_LT(glm::length(item.object().LocalPosition()), 1e-4);
}

TEST_F(ItemsTest, AStandReportsATakeOnlyAfterOneAndRefillsAfterBeingHidden) {
  DropAndRestart();
  auto& spot = The<MedicinePickUpPosition>("pills");
  EXPECT_FALSE(RunUntil([&] { return spot.IsActionDoneByPlayer(); }, 2));
  // Taking has two steps: MedicinePickUp gives the item on offer, and TakeMedicine then clears it
  // from the stand. The stand reports the take after the second.
  Stack().AddMedicine(*spot.MedicinePickUp());
  spot.TakeMedicine();
  EXPECT_TRUE(spot.IsActionDoneByPlayer());

  // Hiding the stand straight after the take cuts into its refill, which has to run again once it
  // is shown, and the report of the take must be gone by then.
  FixtureNamed("pills").SetActive(false);
  FixtureNamed("pills").SetActive(true);
  Run(1.1);
  EXPECT_FALSE(spot.IsActionDoneByPlayer());
}

TEST_F(ItemsTest, AnEmergencyMedicineIsIntroducedOnceAndOnItsOwnStretcher) {
  auto& medicines = The<MedicineManager>();
  medicines.m_EmergencyDiseasies = {Andrenaline, ElectricShock, SpecBandage};
  The<GameManager>().IntruduceNewEmergencyMedicine(SpecialSyrup);
  const auto draw = [&](const Kinds& allowed, MedicalStretcherType stretcher) {
    return medicines.ReturnRandomDiagnozeAreaDesease(allowed, stretcher);
  };
  // The newly introduced syrup doesn't belong on the orange stretcher, so it is held back. The
  // first purple draw brings it although it isn't among the allowed kinds, and the second finds it
  // used up. With no allowed emergency kind, as for Pill, the draw still gives one from the
  // emergency list.
  EXPECT_EQ(draw({SpecBandage}, MedicalStretcherType::Orange), SpecBandage);
  EXPECT_EQ(draw({ElectricShock}, MedicalStretcherType::Purple), SpecialSyrup);
  EXPECT_EQ(draw({ElectricShock}, MedicalStretcherType::Purple), ElectricShock);
  EXPECT_EQ(draw({Pill}, MedicalStretcherType::Purple), Andrenaline);
}

}  // namespace

}  // namespace bedside
