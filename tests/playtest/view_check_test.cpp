/// The bot's check of what the player is pointed at and cannot see.
#include "playtest/bot/view_check.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/core/content_path.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/floor_line.h"
#include "engine/graphics/sprite.h"
#include "engine/io/files.h"
#include "engine/model/model.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label_layout.h"
#include "engine/ui/theme.h"
#include "game/guidance/draw_path.h"
#include "game/guidance/need_sources.h"
#include "game/hud/arrow.h"
#include "game/hud/spot_arrow.h"
#include "game/items/pick_up_position.h"
#include "game/machines/machine_line.h"
#include "game/machines/output_stand.h"
#include "game/machines/recipe_machine.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/player/camera_holder.h"
#include "game/player/camera_lean.h"
#include "game/rooms/office.h"
#include "game/rooms/treatment.h"
#include "support/game_test.h"
#include "support/test_app.h"

namespace bedside {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

/// Where a pixel of the screen shows the floor.
Vec3 OnGround(Vec2 pixel) {
  const Ray ray = Camera::Main()->ScreenToRay(pixel);
  return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
}
Sprite& AddPad(Object& on) {
  Sprite& pad = on.AddChild("Pad").Add<Sprite>();
  pad.look = Sprite::Look::Pad;
  pad.size = Vec2(1.3f);
  return pad;
}

class ViewCheckTest : public AppTest {
 protected:
  /// A pad with the arrow over it, far from anyone, and a doctor whose guide line leads there and whom `lean` follows.
  struct Pointed {
    Object& spot;
    Object& arrow;
    DrawPath& guide;
  };
  /// The camera's rig with the game's camera, held and leaning as the game's is.
  struct Rig {
    Object& rig;
    CameraHolder& holder;
    CameraLean& lean;
  };
  static Rig AddLeaningRig() {
    Object& rig = Object::Create("Rig");
    CameraHolder& holder = rig.Add<CameraHolder>();
    holder.m_Camera = &AddGameCamera(rig);
    CameraLean& lean = rig.Add<CameraLean>();
    lean.holder = &holder;
    return {rig, holder, lean};
  }
  static Pointed PointedPad(const std::string& name, CameraLean& lean) {
    Object& spot = Object::Create(name);
    AddPad(spot);
    Object& arrow = spot.AddChild("Arrow", {0, 2.3f, 0});
    arrow.AddChild("Look").Add<Model>("guide_arrow");
    arrow.Add<Arrow>();
    Object& doctor = Object::Create("Doctor");
    doctor.Add<NavAgent>().SetEnabled(false);
    Object& line = doctor.AddChild("Guide line");
    DrawPath& guide = line.Add<DrawPath>();
    guide.m_LineRenderer = &line.Add<FloorLine>();
    guide.m_NavMeshAgent = doctor.Get<NavAgent>();
    lean.guide = &guide;
    guide.SetDestination(spot);
    guide.m_LineRenderer->points = {Vec3(0), Vec3(0, 0, 5)};
    return {spot, arrow, guide};
  }
};
class ViewCheckGameTest : public GameTest {
 protected:
  /// The pad of a place, if it has one.
  static const Sprite* PadOf(const Object& place) {
    const Sprite* pad = nullptr;
    for (const Sprite* sprite : place.GetAllInChildren<Sprite>()) {
      if (sprite->look == Sprite::Look::Pad) pad = sprite;
    }
    return pad;
  }
  /// Where a pad shows on the screen.
  static std::optional<ui::PixelBox> ShownPad(const Sprite& pad) {
    const Vec2 half = pad.size / 2.0f;
    return ui::ShownBoxOf(pad.object().WorldMatrix(), Bounds{{-half.x, 0, -half.y}, {half.x, 0, half.y}});
  }
  /// Plays the core loop's floor until a patient waits at his chair for a pill, and the pill machine has put pills out.
  void PutPillsOutForAWaitingPatient() {
    game_config = R"("InterstitialFromLevel":1000,"StartedPackFromLevel":1000)";
    saved_before["GameManager"] = R"({"GameManager":{"IsFirstPlay":"False","HowMuchObjectUnlocked":"5"}})";
    Play(ReadFile(ContentPath("../tests/floors/core_loop.yaml")).value());
    DoctorDiagnozeManager& office = The<DoctorDiagnozeManager>();
    office.m_Recep->m_PacientTreatmentRecept = {{{{MedicineType::Pill, 1}}}};
    ASSERT_TRUE(RunUntil([&] { return office.IsPacientReadyForDiagnoze(); }, 60));
    const AiPatientController& patient = *office.m_PacientDiagnozeZone->ReturnAiController();
    WalkTo(office.object());
    ASSERT_TRUE(RunUntil([&] { return patient.IsReceptActivated(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return !NeedSources(Doctor().Position()).empty(); }, 30)) << "he waits at his chair";
    // The pills are made at the machine: they are to be had where they come out, not at the intake, which lies behind
    // the machine.
    const MachineLine& line = The<MachineLine>("pill_machine");
    EXPECT_THAT(NeedSources(Doctor().Position()), ElementsAre(&line.output->object()));
    dynamic_cast<OutputStand&>(*line.output->m_MedicineSpawner).StartSpawnMedicine();
    // Its pad has popped up whole.
    const Object& output = line.output->object();
    ASSERT_TRUE(
        RunUntil([&] { return output.IsActive() && output.WorldScale().x >= 1 && line.output->MedicinePickUp(); }, 30));
  }
};

TEST_F(ViewCheckTest, APadIsHiddenByWhatStandsBetweenItAndTheCameraButNotByWhatStandsBeyondOrOnIt) {
  AddGameCamera(Object::Create("Rig"));
  // A pad that an arrow points at, in the middle of the view.
  Object& spot = Object::Create("Spot");
  AddPad(spot);
  spot.AddChild("Arrow", {0, 2, 0}).Add<Arrow>();
  Object& lockers = Object::Create("Lockers");
  lockers.Add<Model>("lockers");

  // The camera looks north: south of the pad is in front of it.
  const std::pair<Vec3, bool> kCases[] = {
      {{0, 0, -1.3f}, true}, {{0, 0, 1.6f}, false}, {{2.5f, 0, -1.3f}, false}, {{0, 0, 0}, false}};
  for (const auto& [at, hides] : kCases) {
    lockers.SetPosition(at);
    Step();
    if (hides) {
      EXPECT_THAT(ViewFaults(), ElementsAre(HasSubstr("is hidden behind Lockers"))) << at.z;
    } else {
      EXPECT_THAT(ViewFaults(), IsEmpty()) << at.x << ", " << at.z;
    }
  }

  // An arrow, floating before the pad, is drawn for the player and hides nothing.
  lockers.SetPosition({0, 0.6f, -1.3f});
  lockers.Add<Arrow>();
  Step(90);
  EXPECT_THAT(ViewFaults(), IsEmpty());
}

TEST_F(ViewCheckTest, WhatTheGuideLeadsToShowsClearOfTheHudAtAnyDistanceAndOfOthersLabels) {
  auto [rig, holder, lean] = AddLeaningRig();
  ui::Canvas& hud = ui::AddScreen("Hud", ui::order::kHud);
  ui::Image& chest = ui::AddPlate(hud, ui::TopLeft({12, 14}, {120, 120}), ui::kBlue, 10);
  chest.keeps_labels_out = true;
  chest.object().name = "Chest";
  const auto groundAt = [](Vec2 pixel) {
    const Ray ray = Camera::Main()->ScreenToRay(pixel);
    return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
  };
  // A bin far from anyone, with its pad and the arrow over it, that the guide line leads to.
  const auto [bin, arrow, guide] = PointedPad("Bin", lean);

  const Vec2 screen = Screen::Size();
  const float unit = ui::PixelsPerUnit();
  // Where the pad lies, and what is wrong there: nothing in the middle; its arrow under the button, which comes down
  // from under it while the camera stays put; the pad under the button's corner, which the camera leans to show;
  // nothing off the screen.
  struct Case {
    Vec2 pixel;
    const char* fault;
    bool following;
  };
  const Case kCases[] = {
      {Vec2(screen.x / 2, screen.y * 0.4f), nullptr, false},
      {Vec2(70, 960 - 250) * unit, "Arrow (", false},
      {Vec2(130, 960 - 130) * unit, "Pad (", true},
      {Vec2(-screen.x, screen.y / 2), nullptr, true},
  };
  Step(30);  // The arrow pops in.
  for (const auto& [pixel, fault, following] : kCases) {
    holder.SetFollowPlayer(following);
    bin.SetPosition(groundAt(pixel));
    if (!fault) {
      EXPECT_THAT(ViewFaults(), IsEmpty()) << pixel.x;
      continue;
    }
    EXPECT_THAT(ViewFaults(), Contains(AllOf(HasSubstr(fault), HasSubstr("is under Chest")))) << fault;
    Step(60);
    EXPECT_THAT(ViewFaults(), IsEmpty()) << fault;
    if (following) {
      EXPECT_GT(glm::length(lean.Lean()), 0.1f);
    } else {
      EXPECT_GT(arrow.Get<Arrow>()->Lowered(), 0);
      EXPECT_EQ(lean.Lean(), Vec2(0));
    }
  }

  // A waiting girl's bubble over the pad, shown before the layout has seen the guide's destination and after; the arrow
  // is gone, which would keep the bubble off as well.
  bin.SetPosition(groundAt(Vec2(screen.x / 2, screen.y * 0.4f)));
  arrow.SetActive(false);
  Object& girl = Object::Create("Girl");
  girl.SetPosition(bin.Position());
  ui::AddPlate(ui::AddWorldCanvas(girl), ui::Sized(100, 40), ui::kWhite, 8);
  guide.DisableDrawPath();
  guide.m_LineRenderer->points.clear();
  Step(2);
  guide.SetDestination(bin);
  guide.m_LineRenderer->points = {Vec3(0), Vec3(0, 0, 5)};
  EXPECT_THAT(ViewFaults(), ElementsAre(AllOf(HasSubstr("Bin/Pad"), HasSubstr("is under Girl"))));
  Step(2);
  EXPECT_THAT(ViewFaults(), IsEmpty()) << "the bubble makes way for the pad";
}

TEST_F(ViewCheckTest, WhatTheGuideLeadsToStaysClearOfASideButtonWhileTheDoctorWalksAwayFromIt) {
  auto [rig, holder, lean] = AddLeaningRig();
  ui::Canvas& hud = ui::AddScreen("Hud", ui::order::kHud);
  ui::Image& button = ui::AddPlate(hud, ui::Left({12, 0}, {120, 120}), ui::kBlue, 10);
  button.keeps_labels_out = true;
  button.object().name = "Side button";
  // A pad with its arrow, partly under the button's inner edge, that the guide line leads to.
  const float unit = ui::PixelsPerUnit();
  PointedPad("Spot", lean).spot.SetPosition(OnGround(Vec2(150, 480) * unit));
  Step(30);  // The arrow pops in, and the camera leans it clear.
  ASSERT_THAT(ViewFaults(), IsEmpty());

  // The doctor walks off the other way at his own pace for as far as the camera can lean after the spot, which slides
  // towards the button as the rig follows him: once the lean has caught up, it keeps up, and keeps to its way out.
  constexpr float kWalk = 3.75f;
  for (int frame = 0; frame < 30; ++frame) {
    rig.SetPosition(rig.Position() + kRight * kWalk * Time::Delta());
    Step();
    if (frame >= 10) {
      EXPECT_THAT(ViewFaults(), IsEmpty()) << frame;
    }
  }
  EXPECT_LT(lean.Lean().x, -2) << "the camera leans after the spot";
  EXPECT_NEAR(lean.Lean().y, 0, 0.05f) << "and straight aside";
}

TEST_F(ViewCheckTest, TheCameraLeansAWorldArrowsBoxOrAGuidedPriceWholeOntoTheScreenAndClearOfTheHud) {
  auto [rig, holder, lean] = AddLeaningRig();
  holder.SetFollowPlayer(true);
  ui::Canvas& hud = ui::AddScreen("Hud", ui::order::kHud);
  ui::AddPlate(hud, ui::Top({0, 14}, {300, 70}), ui::kBlue, 10).keeps_labels_out = true;
  const Vec2 screen = Screen::Size();
  const float unit = ui::PixelsPerUnit();
  // A box with an arrow bobbing over it and no guide line to it; and a price whose plate, from the pool, is an object
  // of its own beside the pad that the guide leads to.
  Object& box = Object::Create("Box");
  Sprite& boxPad = AddPad(box);
  Object& arrow = box.AddChild("Arrow", {0, 2.3f, 0});
  arrow.AddChild("Look").Add<Model>("guide_arrow");
  arrow.Add<Arrow>();
  Object& plate = Object::Create("Price");
  ui::Canvas& canvas = ui::AddWorldCanvas(plate, ui::Space::Floor);
  ui::Widget& sign = ui::AddPlate(canvas, ui::Sized(110, 70), ui::kWhite, 8);
  const auto [zone, zoneArrow, guide] = PointedPad("Zone", lean);
  zoneArrow.SetActive(false);
  zone.Add<ArrowUIHelper>().m_Sign = &sign;
  const auto shown = [&](Object& thing) {
    const Vec2 half = boxPad.size / 2.0f;
    return &thing == &box
               ? ui::ShownBoxOf(boxPad.object().WorldMatrix(), Bounds{{-half.x, 0, -half.y}, {half.x, 0, half.y}})
               : ui::ShownBoxOf(canvas);
  };
  const auto whole = [&](Object& thing) {
    const std::optional<ui::PixelBox> at = shown(thing);
    return at && at->Grown(-1).Inside(ui::PixelBox{Vec2(0), screen}) && !ui::HudOver(*at);
  };

  // Where each lies, far from anyone, with the camera at rest.
  const std::tuple<const char*, Object&, Vec2> kCases[] = {
      {"the box under the bar", box, Vec2(screen.x / 2, screen.y - 40 * unit)},
      {"the box at the right edge", box, Vec2(screen.x - 10 * unit, screen.y / 2)},
      {"the price under the bar", plate, Vec2(screen.x / 2, screen.y - 50 * unit)},
      {"the price at the left edge", plate, Vec2(20 * unit, screen.y * 0.45f)},
  };
  for (const auto& [name, thing, pixel] : kCases) {
    box.SetPosition(OnGround(Vec2(screen.x / 2, -screen.y)));
    plate.SetPosition(OnGround(Vec2(screen.x / 2, -screen.y)));
    zone.SetPosition(plate.Position());
    Step(60);  // Back at rest, with nothing to lean for.
    ASSERT_LT(glm::length(lean.Lean()), 0.01f) << name;
    thing.SetPosition(OnGround(pixel));
    if (&thing == &plate) zone.SetPosition(OnGround(pixel - Vec2(0, 60 * unit)));
    Step();
    ASSERT_FALSE(whole(thing)) << name;
    // The arrow comes back up to its own height as the camera leans it clear, and the lean follows it there.
    Step(120);
    EXPECT_TRUE(lean.Settled()) << name;
    EXPECT_TRUE(whole(thing)) << name << " once the camera has leaned";
  }
}

TEST_F(ViewCheckTest, APadPointedAtFromAfarIsHiddenByAnEdgeArrowOrAnotherBubbleUntilTheyMakeWay) {
  AddGameCamera(Object::Create("Rig"));
  ui::Canvas& hud = ui::AddScreen("Hud", ui::order::kHud);
  const float unit = ui::PixelsPerUnit();
  // A box far from anyone at the screen's left side, with the arrow bobbing over it.
  Object& box = Object::Create("Box");
  AddPad(box);
  box.AddChild("Arrow", {0, 2, 0}).Add<Arrow>();
  box.SetPosition(OnGround(Vec2(60, 960 - 500) * unit));
  Step(30);
  ASSERT_THAT(ViewFaults(), IsEmpty());

  // An edge arrow for somewhere else, drawn over it.
  ui::Widget& other = ui::AddPlate(hud, ui::TopLeft({8, 480}, {52, 52}), ui::kSun, 26);
  other.points_off_screen = true;
  EXPECT_THAT(ViewFaults(), ElementsAre(AllOf(HasSubstr("Box/Pad"), HasSubstr("is under an edge arrow"))));
  other.SetActive(false);

  // A waiting girl's bubble over it, which makes way for the pad a frame later.
  Object& girl = Object::Create("Girl");
  girl.SetPosition(box.Position());
  ui::AddPlate(ui::AddWorldCanvas(girl), ui::Sized(100, 40), ui::kWhite, 8);
  EXPECT_THAT(ViewFaults(), ElementsAre(AllOf(HasSubstr("Box/Pad"), HasSubstr("is under Girl"))));
  Step(2);
  EXPECT_THAT(ViewFaults(), IsEmpty());
}

TEST_F(ViewCheckTest, APadThatAnArrowPointsAtFromAfarCountsUnderAnothersTipOrBubbleOrAnEdgeArrow) {
  AddGameCamera(Object::Create("Rig"));
  const Vec2 screen = Screen::Size();
  const float unit = ui::PixelsPerUnit();
  // Seats that an arrow points at, high on the screen and far from anyone.
  Object& seats = Object::Create("Seats");
  AddPad(seats);
  seats.AddChild("Arrow", {0, 2, 0}).Add<Arrow>();
  const Vec2 at(screen.x / 2, screen.y * 0.7f);
  seats.SetPosition(OnGround(at));
  Step(30);
  ASSERT_THAT(ViewFaults(), IsEmpty());

  ui::Canvas& indicators = ui::AddScreen("Indicators", ui::order::kHud - 1);
  // What shows over the pad; whether it is a fault; whether the layout takes it off the pad.
  struct Case {
    const char* name;
    std::function<Object&()> cover;
    const char* fault;
    bool makesWay;
  };
  const Case kCases[] = {
      {"a lock's tip",
       [&]() -> Object& {
         Object& tip = Object::Create("Tip");
         tip.SetPosition(seats.Position());
         ui::AddPlate(ui::AddWorldCanvas(tip), ui::Sized(236, 72), ui::kWhite, 8);
         return tip;
       },
       "is under Tip", true},
      {"the seats' own count",
       [&]() -> Object& {
         Object& count = seats.AddChild("Count");
         ui::AddPlate(ui::AddWorldCanvas(count), ui::Sized(80, 40), ui::kWhite, 8);
         return count;
       },
       nullptr, false},
      {"an edge arrow to somewhere else",
       [&]() -> Object& {
         ui::Widget& arrow = ui::Add(indicators, "Edge arrow",
                                     ui::TopLeft({at.x / unit - 26, (screen.y - at.y) / unit - 26}, {52, 52}));
         arrow.points_off_screen = true;
         ui::AddPlate(arrow, ui::Sized(52, 52), ui::kSun, 26);
         return arrow.object();
       },
       "is under an edge arrow", false},
  };
  for (const auto& [name, cover, fault, makesWay] : kCases) {
    Object& made = cover();
    if (fault) {
      EXPECT_THAT(ViewFaults(), ElementsAre(AllOf(HasSubstr("Seats/Pad"), HasSubstr(fault)))) << name;
    } else {
      EXPECT_THAT(ViewFaults(), IsEmpty()) << name;
    }
    Step(2);
    if (makesWay) {
      EXPECT_THAT(ViewFaults(), IsEmpty()) << name << " makes way for the pad";
    }
    made.Destroy();
    Step();
  }
}

TEST_F(ViewCheckTest, APileThatAnArrowPointsAtAndTheArrowItselfShowClearOfTipsAndBubbles) {
  AddGameCamera(Object::Create("Rig"));
  const Vec2 screen = Screen::Size();
  const auto onGround = [](Vec2 pixel) {
    const Ray ray = Camera::Main()->ScreenToRay(pixel);
    return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
  };
  // A pile to sweep, with no pad, that an arrow bobs over, far from anyone.
  Object& pile = Object::Create("Pile");
  pile.AddChild("Look").Add<Model>("rubbish");
  Object& arrow = pile.AddChild("Arrow", {0, 1.5f, 0});
  arrow.AddChild("Look").Add<Model>("guide_arrow");
  arrow.Add<Arrow>();
  pile.SetPosition(onGround(Vec2(screen.x / 2, screen.y * 0.6f)));
  Step(30);
  ASSERT_THAT(ViewFaults(), IsEmpty());

  // What shows where; whether it is a fault, and over what.
  struct Case {
    const char* name;
    Object* parent;
    Vec3 at;
    const char* covered;
  };
  const Vec3 onArrow = arrow.Position() + Vec3(0, -Arrow::kBobDepth / 2, 0);
  const Case kCases[] = {
      {"a patient's bubble over the pile", nullptr, pile.Position(), "Pile Pile ("},
      {"the pile's own tip over its arrow", &pile, onArrow, "Pile/Arrow"},
      {"a patient's bubble over the arrow", nullptr, onArrow, "Pile/Arrow"},
      {"the pile's own tip over the pile", &pile, pile.Position(), nullptr},
  };
  for (const auto& [name, parent, at, covered] : kCases) {
    Object& tip = parent ? parent->AddChild("Tip") : Object::Create("Tip");
    tip.SetPosition(at);
    ui::AddPlate(ui::AddWorldCanvas(tip), ui::Sized(120, 60), ui::kWhite, 8);
    if (covered) {
      EXPECT_THAT(ViewFaults(), Contains(AllOf(HasSubstr(covered), HasSubstr("is under Tip")))) << name;
    } else {
      EXPECT_THAT(ViewFaults(), IsEmpty()) << name;
    }
    Step(2);
    EXPECT_THAT(ViewFaults(), IsEmpty()) << name << " makes way";
    EXPECT_THAT(ui::LabelLayoutFaults(), IsEmpty()) << name;
    tip.Destroy();
    Step();
  }
}

TEST_F(ViewCheckTest, AnEdgeArrowMakesWayAlongTheEdgeForAPlateOrPad) {
  AddGameCamera(Object::Create("Rig"));
  const Vec2 screen = Screen::Size();
  // A pad at the left edge, and beyond it, off the screen in the same direction, a marked spot.
  Object& bin = Object::Create("Bin");
  AddPad(bin);
  bin.SetPosition(OnGround(Vec2(screen.x * 0.04f, screen.y / 2)));
  bin.AddChild("Arrow", {0, 2, 0}).Add<Arrow>();
  Object& spot = Object::Create("Far left");
  spot.SetPosition(OnGround(Vec2(-0.5f * screen.x, screen.y / 2)));
  spot.Add<ArrowUIHelper>(ArrowUIHelper::ArrowUIType::Tutorial);
  SpotArrow& indicators = ui::AddScreen("Indicators", ui::order::kHud - 1).object().Add<SpotArrow>();
  indicators.m_PurchareArrowPrefeb = indicators.m_TutorialArrowPrefeb = [](Object& parent) -> ui::Widget& {
    ui::Widget& indicator = ui::Add(parent, "Indicator", ui::Sized(0, 0));
    indicator.points_off_screen = true;
    ui::AddPlate(indicator, ui::Sized(52, 52), ui::kSun, 26);
    return indicator;
  };
  for (ArrowUIHelper* area : FindAll<ArrowUIHelper>()) indicators.AddSpotArrow(*area);
  Step(30);
  EXPECT_THAT(ViewFaults(), IsEmpty());
  EXPECT_THAT(UnmarkedSpots(), IsEmpty()) << "the edge arrow still shows the way";
}

TEST_F(ViewCheckGameTest, WhereAWaitingPatientsMedicineIsToBeHadShowsClearOfOthersBubblesAtAnyDistance) {
  ASSERT_NO_FATAL_FAILURE(PutPillsOutForAWaitingPatient());
  // Once the pills are out, another's bubble pops up over where they are to be had, far from the doctor.
  const MachineLine& line = The<MachineLine>("pill_machine");
  EXPECT_THAT(NeedSources(Doctor().Position()), ElementsAre(&line.output->object()));
  const Sprite* found = PadOf(line.output->object());
  ASSERT_TRUE(found);
  const Sprite& pad = *found;
  ASSERT_GT(glm::distance(Ground(Doctor().Position()), Ground(pad.object().Position())), 3.f) << "far from the doctor";
  Object& visitor = Object::Create("Visitor");
  visitor.SetPosition(pad.object().Position());
  ui::AddPlate(ui::AddWorldCanvas(visitor), ui::Sized(100, 40), ui::kWhite, 8);
  EXPECT_THAT(ViewFaults(), Contains(AllOf(HasSubstr("pill_machine"), HasSubstr("is under Visitor"))));
  Step(20);
  EXPECT_THAT(ViewFaults(), IsEmpty()) << "the bubble makes way for the pad";
}

TEST_F(ViewCheckGameTest, TheCameraLeansForAnArrowNoFurtherThanKeepsANeedsPadNearTheDoctorOnTheScreen) {
  constexpr float kBeside = 3.5f;
  ASSERT_NO_FATAL_FAILURE(PutPillsOutForAWaitingPatient());
  const Object& output = The<MachineLine>("pill_machine").output->object();
  ASSERT_THAT(NeedSources(Doctor().Position()), ElementsAre(&output));
  const Sprite* pad = PadOf(output);
  ASSERT_TRUE(pad);
  const auto padShown = [&] { return ShownPad(*pad); };
  // The doctor walks up beside it, so that it shows near the screen's left edge.
  CameraLean& lean = The<CameraLean>();
  WalkTo(pad->object().Position() + lean.object().Right() * kBeside);
  ASSERT_TRUE(RunUntil([&] { return lean.Settled() && glm::length(lean.Lean()) < 0.01f; }, 5));
  const ui::PixelBox screen{Vec2(0, ui::BottomInset() * ui::PixelsPerUnit()), Screen::Size()};
  const std::optional<ui::PixelBox> atRest = padShown();
  ASSERT_TRUE(atRest && atRest->Inside(screen) && !ui::HudOver(*atRest)) << "the pad shows whole near the doctor";

  // A box with an arrow over it, cut at the screen's edge on the side away from the pad by more than the pad has to
  // spare before it would be cut at its own side.
  const bool padOnTheLeft = atRest->Centre().x < screen.Centre().x;
  const float spare = padOnTheLeft ? atRest->low.x : screen.high.x - atRest->high.x;
  Object& box = Object::Create("Box");
  AddPad(box);
  Object& arrow = box.AddChild("Arrow", {0, 2.3f, 0});
  arrow.AddChild("Look").Add<Model>("guide_arrow");
  arrow.Add<Arrow>();
  const float x = padOnTheLeft ? screen.high.x + spare / 2 : screen.low.x - spare / 2;
  box.SetPosition(OnGround(Vec2(x, atRest->Centre().y)));
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    const std::optional<ui::PixelBox> now = padShown();
    ASSERT_TRUE(now && now->Grown(-1).Inside(screen) && !ui::HudOver(*now)) << "at frame " << frame;
  }
  EXPECT_TRUE(lean.Settled());
  EXPECT_GT(std::abs(lean.Lean().x), 0.1f) << "it leans for the box as far as it may";
}

TEST_F(ViewCheckGameTest, TheCameraLeansANeedsPadNearTheDoctorOutFromUnderTheHudAsItShowsSomethingElseToo) {
  ASSERT_NO_FATAL_FAILURE(PutPillsOutForAWaitingPatient());
  const Object& output = The<MachineLine>("pill_machine").output->object();
  const Sprite* pad = PadOf(output);
  ASSERT_TRUE(pad);
  const auto padShown = [&] { return ShownPad(*pad); };
  CameraLean& lean = The<CameraLean>();
  CameraHolder& holder = The<CameraHolder>();
  WalkTo(pad->object().Position() + lean.object().Right() * 1.5f);
  ASSERT_TRUE(RunUntil([&] { return lean.Settled() && glm::length(lean.Lean()) < 0.01f; }, 5));
  const std::optional<ui::PixelBox> atRest = padShown();
  ASSERT_TRUE(atRest);
  // A button over the inner half of the pad as it shows with the camera straight over the doctor.
  const float unit = ui::PixelsPerUnit();
  const float middle = atRest->Centre().x;
  ui::Canvas& hud = ui::AddScreen("Buttons", ui::order::kHud);
  ui::Image& button = ui::AddPlate(hud,
                                   ui::TopLeft({middle / unit, (Screen::Size().y - atRest->high.y - 10) / unit},
                                               {(atRest->high.x - middle + 40) / unit, (atRest->Size().y + 20) / unit}),
                                   ui::kBlue, 10);
  button.keeps_labels_out = true;
  button.object().name = "Side button";
  // The camera follows him, and then it is sent off to show a place a few metres away while he stands there.
  Object& shown = Object::Create("Shown");
  shown.SetPosition(Doctor().Position() + lean.object().Right() * 4.f);
  for (const bool showing : {false, true}) {
    if (showing) holder.CameraMoveToPosition(shown, 0);
    Step(60);
    const std::optional<ui::PixelBox> now = padShown();
    ASSERT_TRUE(now) << showing;
    EXPECT_FALSE(ui::HudOver(*now)) << showing;
    EXPECT_THAT(ViewFaults(), IsEmpty()) << showing;
  }
  EXPECT_FALSE(holder.IsFollowing());
}

TEST_F(ViewCheckTest, AMarkedSpotOffTheScreenOrUnderTheHudIsPointedAtFromTheEdge) {
  AddGameCamera(Object::Create("Rig"));
  ui::Canvas& hud = ui::AddScreen("Hud", ui::order::kHud);
  // A column of side buttons down the right edge: out from under them, the shortest way is off the screen.
  for (int i = 0; i < 3; ++i) {
    ui::AddPlate(hud, ui::TopRight({12, 182 + 94.f * i}, {70, 80}), ui::kBlue, 10).keeps_labels_out = true;
  }
  const Vec2 screen = Screen::Size(), unit(ui::PixelsPerUnit());
  const std::pair<const char*, Vec2> kSpots[] = {
      {"In view", screen / 2.f},
      {"Under a button", screen - Vec2(30, 182 + 94 + 40) * unit},
      {"Off the left", Vec2(-0.3f * screen.x, screen.y / 2)},
  };
  for (const auto& [name, pixel] : kSpots) {
    Object& spot = Object::Create(name);
    spot.SetPosition(OnGround(pixel));
    spot.Add<ArrowUIHelper>(ArrowUIHelper::ArrowUIType::Tutorial);
  }
  Step();
  EXPECT_THAT(UnmarkedSpots(), UnorderedElementsAre(HasSubstr("Under a button at"), HasSubstr("Off the left at")))
      << "with nothing to point at them";

  SpotArrow& indicators = ui::AddScreen("Indicators", ui::order::kHud - 1).object().Add<SpotArrow>();
  indicators.m_PurchareArrowPrefeb = indicators.m_TutorialArrowPrefeb = [](Object& parent) -> ui::Widget& {
    ui::Widget& indicator = ui::Add(parent, "Indicator", ui::Sized(0, 0));
    indicator.points_off_screen = true;
    ui::AddPlate(indicator, ui::Sized(52, 52), ui::kSun, 26);
    return indicator;
  };
  for (ArrowUIHelper* area : FindAll<ArrowUIHelper>()) indicators.AddSpotArrow(*area);
  Step(2);
  EXPECT_THAT(UnmarkedSpots(), IsEmpty());
}

}  // namespace
}  // namespace bedside
