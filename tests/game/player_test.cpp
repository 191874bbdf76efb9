/*
 * Steers the doctor over a small floor of two rooms and checks his running, the bills he picks up,
 * boosts, the camera, the guide line and the indicators. PlayerTest loads that floor before each
 * test, and the results are read from world positions, screen boxes and the wallet. Small local
 * classes implement the game's interfaces for a pile and a stretcher, to record which bill or
 * speed reaches them. A second fixture loads the ground floor with its furniture active, and
 * pushes the doctor along it to see that he is not caught.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/floor_line.h"
#include "engine/model/model.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label_layout.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget.h"
#include "game/currency/money.h"
#include "game/currency/wallet.h"
#include "game/effects/drop_in.h"
#include "game/effects/room_doors.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/upgrade_controller.h"
#include "game/guidance/draw_path.h"
#include "game/hud/spot_arrow.h"
#include "game/items/medicine_holder.h"
#include "game/items/special_upgrades.h"
#include "game/player/camera_holder.h"
#include "game/player/collect_money.h"
#include "game/player/player_controller.h"
#include "game/player/pushable.h"
#include "support/game_test.h"

namespace bedside {
namespace {

// The wall between the rooms lies at z = 0 and is open round x = 8. The dress code is centred on
// (0, 4) and measures 24 by 8, so it covers the whole north room. The loose bills are worth 12 * 3
// = 36 together.
constexpr const char* kFloor = R"(
floor: 1
rooms:
  - {id: south, area: [-12, -8, 12, 0], tiles: mint}
  - {id: north, area: [-12, 0, 12, 8], tiles: sky}
doorways:
  - {at: [8, 0], width: 2}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -4]}
  - {id: door, prefab: sliding_door, at: [8, 0], lab: true}
  - {id: lab, prefab: dress_code, at: [0, 4], size: [24, 8], clothes: lab}
  - {id: cash, prefab: loose_bills, at: [-5, -4], count: 12, value: 3}
)";

struct PlayerTest : GameTest {
  void SetUp() override { Play(kFloor); }
  PlayerController& Player() const { return The<PlayerController>(); }
  /// How far he gets in a second with the thumb dragged by that many pixels.
  Vec3 RunWithTilt(Vec2 drag) {
    const Vec2 from(270, 250);
    Drag(from, from + drag);
    // The drag is already down when the start is noted and is released after the measuring, so the
    // thumb is held for the whole second and the next call begins with it lifted.
    const Vec3 start = Doctor().Position();
    Run(1);
    const Vec3 way = Doctor().Position() - start;
    Release();
    return way;
  }
};

TEST_F(PlayerTest, AnyTiltRunsAtFullSpeedAndWallsAreSlidAlong) {
  // A drag of 8 pixels is short, yet it must give the full 3.75 metres in a second.
  EXPECT_NEAR(RunWithTilt({8, 0}).x, 3.75f, 0.1f);
  // From z = -4 a second's run brings him close to the wall at z = 0. The diagonal run that
  // follows presses against it, and its sideways share is 3.75 * 0.71, about 2.7 metres, so more
  // than 2 must remain.
  RunWithTilt({0, 50});
  const Vec3 slide = RunWithTilt({-40, 40});
  EXPECT_LT(slide.x, -2);
  EXPECT_LT(Doctor().Position().z, 0);

  Player().DisableMovement();
  EXPECT_EQ(RunWithTilt({40, 0}), Vec3(0));
}

TEST_F(PlayerTest, BillsAreCreditedOnceWithOrWithoutTheMagnet) {
  WalkTo(FixtureNamed("cash"));
  ASSERT_TRUE(RunUntil([] { return Wallet().ReturnMoney() == 36; }));

  // Adds up the bills it is told to remove, so a bill that is credited twice would show as 14
  // instead of 7.
  struct Pile : MoneyPayer {
    int paidOut = 0;
    void RemoveFromList(Money& bill) override { paidOut += bill.ReturnMoneyValue(); }
  } pile;
  MoneyPosition slot{.m_IsFreePosition = false};
  Money& bill = MoneyObjectPool::Instance()->SpawnMoney();
  bill.object().SetPosition(Doctor().Position() + kRight * 5.f);
  bill.SetMoneyValue(7);
  bill.SetClientPayMoney(&pile);
  // The bill gets the addresses of two locals, the pile and the slot, which therefore have to live
  // until it has been collected.
  bill.SetMoneyPosition(&slot);
  // Five metres is beyond his normal reach, so nothing may happen before the magnet is on.
  Run(1);
  EXPECT_EQ(pile.paidOut, 0);

  const SpetcialUpgrade magnet{.m_UpgradeType = SpetcialUpgradeType::Magnet};
  The<SpetcialUpgrades>().m_ActivateSpetcialUpgrade(magnet);
  The<CollectMoney>().IncreaseCollectMoneyRadius(1.2f);
  Run(3);
  EXPECT_EQ(Wallet().ReturnMoney(), 43);
  EXPECT_EQ(pile.paidOut, 7);
  EXPECT_TRUE(slot.m_IsFreePosition);
  // The pool hands the same bill out again, which shows that it was returned after being credited.
  EXPECT_EQ(&MoneyObjectPool::Instance()->SpawnMoney(), &bill);
}

TEST_F(PlayerTest, AdsAreAskedForOnlyPastTheLevelGateAndOnceForEachIdleSpell) {
  game_config = R"("AfkInterstitialShowTime":5,"InterstitialShowFromCollectedMoney":7)";
  // SetUp has already loaded the floor, so it is loaded once more for the new configuration to
  // take effect.
  Play(kFloor);
  std::vector<std::string> asked;
  const auto note = [&](const std::string& placement) { asked.push_back(placement); };
  const Subscription asking = GameManager::m_IntersticialActivation.Subscribe(note);
  // Longer than the 5 idle seconds that would bring an ad, so it is the level gate that keeps the
  // list empty.
  Run(6);
  EXPECT_TRUE(asked.empty());
  The<GameManager>().m_HowMuchObjectUnlocked = 12;
  // Six times the idle period, and still a single request is expected for one spell without
  // movement. The bills collected afterwards are worth 36, well past the 7 that ask for the other
  // ad.
  Run(30);
  WalkTo(FixtureNamed("cash"));
  EXPECT_EQ(asked, (std::vector<std::string>{"ad_interstitial_afk", "ad_interstitial_collect_money"}));
}

TEST_F(PlayerTest, ABoostOutranksTheSpeedUpgradeUntilItEndsEvenBehindAStretcher) {
  // Notes the speed it is pushed at and takes the doctor as a child of its agent. The agent is
  // made along with the struct, so the floor must already be loaded.
  struct Stretcher : IPushable {
    NavAgent& agent = Object::Create("Stretcher").Add<NavAgent>();
    int pushedAt = 0;
    void ActivateMedicalController(Object& doctor) override { doctor.SetParent(&agent.object()); }
    void DisableMedicalController() override {}
    void MedicalStrecherController(float, float, int speed) override { pushedAt = speed; }
    NavAgent& Agent() override { return agent; }
  } stretcher;
  const SpetcialUpgrade scooter{.m_UpgradeScopteType = UpgradeScopeType::Movement, .m_MedicineHolderVector = kUp};
  const Object& stack = Player().m_MedicineHolder->object();
  const Vec3 hands = stack.LocalPosition();

  The<SpetcialUpgrades>().m_ActivateSpetcialUpgrade(scooter);
  // The upgrade comes after the boost, and the boost's speed of 6 must still win.
  The<UpgradeController>().IncreaseUpgradeLevel("doctor_walk_speed", false);
  EXPECT_NEAR(RunWithTilt({40, 0}).x, 6, 0.15f);

  Player().ActivateMedicalStretcherController(stretcher);
  RunWithTilt({40, 0});
  EXPECT_EQ(stretcher.pushedAt, 6);
  EXPECT_FALSE(stack.IsActive());
  The<SpetcialUpgrades>().m_DefaultUpgrade(scooter);
  Player().ActivateDoctorController();
  EXPECT_TRUE(stack.IsActive());
  EXPECT_EQ(stack.LocalPosition(), hands);
  // He has run to the right so far, so this run goes left and its sign is turned round. Faster
  // than the plain 3.75 but below the boost's 6 means that the upgrade counts again.
  const float speed = -RunWithTilt({-40, 0}).x;
  EXPECT_TRUE(speed > 3.85f && speed < 5) << speed;
}

TEST_F(PlayerTest, TheCameraFliesOutAndBackAndThenFollowsAgain) {
  CameraHolder& rig = *Player().m_CameraHolder;
  const Vec3 home = rig.object().Position();
  bool back = false;
  // The flight back is started from the completion of the flight out, so the two cannot overlap,
  // and the flag is set when both are done.
  rig.CameraMoveAnimationToPosition(FixtureNamed("door")).OnComplete([&] {
    EXPECT_LT(Distance(rig.object(), FixtureNamed("door")), 1e-3);
    rig.CameraBackToPlayer().OnComplete([&] { back = true; });
  });
  ASSERT_TRUE(RunUntil([&] { return back; }));
  EXPECT_LT(Distance(rig.object().Position(), home), 1e-3);
  WalkTo({4, 0, -4});
  Run(1);
  EXPECT_LT(Distance(rig.object(), Doctor()), 0.01f);
}

TEST_F(PlayerTest, APlateMarkedBesideTheDoctorLeansTheCameraUntilItShowsClearOfTheSideButtons) {
  Step(1);
  const Object& camera = Player().m_CameraHolder->m_Camera->object();
  // The position relative to the rig, so the lean can be told apart from the rig following the
  // doctor.
  const Vec3 rest = camera.LocalPosition();
  // The buttons down either side of the screen, as the HUD has them.
  ui::Canvas& hud = ui::AddScreen("HUD", ui::order::kHud);
  ui::AddPlate(hud, ui::TopLeft({14, 180}, {96, 640}), ui::kInk, ui::kRound).keeps_labels_out = true;
  ui::AddPlate(hud, ui::TopRight({14, 180}, {96, 640}), ui::kInk, ui::kRound).keeps_labels_out = true;
  // value() needs the plate to have a box on the screen, which holds for the plates two metres
  // away that this is used on.
  const auto coveredNow = [](const ui::Canvas& plate) { return ui::WhatCovers(ui::ShownBoxOf(plate).value()); };
  // Two metres to either side, a zone's plate lies partly under the buttons there; ten metres off it is for the
  // indicators, and the camera stays over the doctor.
  for (const float aside : {2.2f, -2.2f, 10.f}) {
    Object& spot = Object::Create("Zone");
    spot.SetPosition(Doctor().Position() + kRight * aside);
    ui::Canvas& plate = ui::AddWorldCanvas(spot.AddChild("Plate"), ui::Space::Floor);
    spot.Add<ArrowUIHelper>().m_Sign = &ui::AddPlate(plate, ui::Sized(150, 150), ui::kInk, ui::kRound);
    Step(1);
    if (std::abs(aside) < 3) {
      // The plate has to be covered at first, or finding it clear a second later would prove
      // nothing.
      ASSERT_NE(coveredNow(plate), std::nullopt) << aside << " m aside";
      Run(1);
      EXPECT_EQ(coveredNow(plate), std::nullopt) << aside << " m aside";
      EXPECT_LT(std::abs(camera.LocalPosition().x - rest.x), 1.7f) << "the doctor stays well inside the screen";
    } else {
      Run(1);
      EXPECT_LT(Distance(camera.LocalPosition(), rest), 1e-3);
    }
    // With the plate gone the camera must return, which also lets the next distance start from
    // rest.
    spot.Destroy();
    Run(1);
    EXPECT_LT(Distance(camera.LocalPosition(), rest), 0.01f) << "back over the doctor";
  }
}

TEST_F(PlayerTest, TheGuideLineLeadsThroughTheDoorAndATutorialKeepsIt) {
  DrawPath& guide = The<DrawPath>();
  const std::vector<Vec3>& line = guide.m_LineRenderer->points;
  const Vec3 start = Doctor().Position();
  guide.SetDestination(FixtureNamed("lab"));
  // From here on the line belongs to the tutorial: the new destination and the request to switch
  // it off must both be ignored.
  guide.SetIsTutorial(true);
  guide.SetDestination(FixtureNamed("cash"));
  guide.DisableDrawPath();
  Run(2);
  // More than two points means that the line bends through the doorway instead of crossing the
  // wall.
  ASSERT_GT(line.size(), 2u);
  EXPECT_LT(Distance(line.back(), FixtureNamed("lab").Position()), 0.1f);
  EXPECT_EQ(Doctor().Position(), start);

  const auto door = [&] { return The<Animator>("door").StateName(); };
  WalkTo(FixtureNamed("door"));
  EXPECT_EQ(door(), "open");
  WalkTo({4, 0, 4});
  EXPECT_EQ(door(), "shut");
  // He is in the same room as the destination now, so a straight line with two ends is enough.
  EXPECT_EQ(line.size(), 2u);
  EXPECT_EQ(The<Model>("doctor").asset(), FindModel("doctor_lab"));
  WalkTo(start);
  EXPECT_EQ(The<Model>("doctor").asset(), FindModel("doctor"));

  // The flag has to be cleared first, since switching the line off has no effect while it is set.
  guide.SetIsTutorial(false);
  guide.DisableDrawPath();
  Step();
  EXPECT_TRUE(line.empty());
}

TEST_F(PlayerTest, AnIndicatorPointsToAnAreaOnlyWhileItIsOutOfView) {
  auto& area = FixtureNamed("door").Add<ArrowUIHelper>();
  Step(2);
  const ui::Widget& indicator = *area.m_UiArrow;
  EXPECT_EQ(indicator.alpha, 1);
  // The door is off to the right, so the indicator sits at 97% of the 540 pixels, close to x =
  // 524. Its up axis has to point right to within about 45 degrees.
  EXPECT_NEAR(indicator.ScreenPosition().x, 0.97f * 540, 1);
  EXPECT_GT((indicator.object().Rotation() * kUp).x, 0.7f);

  WalkTo({7, 0, -3});
  EXPECT_EQ(indicator.alpha, 0);
  area.object().SetActive(false);
  EXPECT_FALSE(indicator.object().IsActive());
}

TEST_F(PlayerTest, AnAreaUnderTheHudsTopBandIsOutOfViewAndItsIndicatorStaysBelowTheBand) {
  Step(1);
  const float band = Screen::Height() - 100 * ui::PixelsPerUnit();
  // Walks north from the doctor in steps of 0.1 until the point is drawn at the given height,
  // which relies on things further north appearing higher on the screen.
  const auto northOf = [&](float pixels) {
    Vec3 at = Doctor().Position();
    while (Camera::Main()->WorldToScreen(at).y < pixels) at += kForward * 0.1f;
    return at;
  };
  // A spot under the band; then what the player reads of an area, its price, on the floor north or south of its centre:
  // it is in view just while that shows.
  struct Case {
    const char* what;
    float centre;  ///< Pixels above the band.
    float sign;    ///< Metres north of the centre; none if NaN.
    float alpha;
  };
  const float none = std::numeric_limits<float>::quiet_NaN();
  // In the second case the centre is 40 pixels below the band but the price, 2 metres north, is
  // hidden by it, so the indicator shows. In the third the centre is under the band and the price,
  // 2 metres south, is readable, so it does not.
  for (const Case& c :
       {Case{"spot", 60, none, 1}, Case{"price under the band", -40, 2, 1}, Case{"price below the band", 30, -2, 0}}) {
    Object& spot = Object::Create(c.what);
    spot.SetPosition(northOf(band + c.centre));
    // The centre is within the screen itself, so it must be the band that counts as out of view.
    ASSERT_LT(Camera::Main()->WorldToScreen(spot.Position()).y, Screen::Height()) << c.what;
    auto& area = spot.Add<ArrowUIHelper>();
    if (!std::isnan(c.sign)) {
      area.m_Sign = &ui::AddPlate(ui::AddWorldCanvas(spot.AddChild("Price", kForward * c.sign), ui::Space::Floor),
                                  ui::Sized(84, 27), ui::kInk, ui::kRound);
    }
    Step(2);
    const ui::Widget& indicator = *area.m_UiArrow;
    EXPECT_EQ(indicator.alpha, c.alpha) << c.what;
    if (c.alpha > 0) {
      EXPECT_LT(indicator.ScreenPosition().y, band) << c.what;
      EXPECT_GT((indicator.object().Rotation() * kUp).y, 0.7f) << c.what << " pointing up";
    }
    spot.Destroy();
  }
}

TEST_F(PlayerTest, ADropInThatIsStartedTwiceStillLands) {
  Object& cash = FixtureNamed("cash");
  const Vec3 place = cash.Position();
  DropIn(cash);
  Step(5);
  bool landed = false;
  // Started while the first drop is still under way. It must not take the place in mid-air, or a
  // scale in between, as the one to land on.
  DropIn(cash).OnComplete([&] { landed = true; });
  ASSERT_TRUE(RunUntil([&] { return landed; }, 0.8));
  EXPECT_LT(Distance(cash.Position(), place), 1e-4);
  EXPECT_EQ(cash.LocalScale(), Vec3(1));
}

/// The ground floor's office and pharmacy with their furniture in place.
struct OfficeFurnitureTest : GameTest {
  void SetUp() override {
    Play();
    for (const char* id : {"office", "desk_lamp", "medicine_1", "medicine_2", "couch", "couch_monitor", "couch_screen",
                           "pill_machine", "pharmacy_bin"}) {
      Object& fixture = FixtureNamed(id);
      fixture.SetActive(true);
      // The furniture is activated together with its direct children, without being bought.
      for (Object* child : fixture.Children()) child->SetActive(true);
    }
    Step();
  }
};

TEST_F(OfficeFurnitureTest, TheDoctorRunsDownPastTheDesksEndLeaningTowardsIt) {
  // From the treatment chairs to the office's bills, the thumb a little towards the desk.
  WalkTo({-3.9f, 0, 8.6f});
  // Ten pixels right and sixty down: nearly straight south with a slight push to the east. The 3
  // metres to cover take about 0.8 seconds at full speed, so 1.5 leaves room for sliding but not
  // for getting stuck.
  Drag({270, 250}, {280, 190});
  EXPECT_TRUE(RunUntil([&] { return Doctor().Position().z < 5.6f; }, 1.5))
      << "caught at " << Doctor().Position().x << ", " << Doctor().Position().z;
  Release();
}

TEST_F(OfficeFurnitureTest, TheDoctorPushedAtASlantAlongFurnitureIsNotPocketed) {
  struct Way {
    const char* along;
    Vec2 from;
    float heading;  ///< Degrees anticlockwise from east.
    std::function<bool(Vec3)> past;
  };
  // Each heading presses him against the furniture at a slant, and the check looks at the
  // coordinate along which he has to get past it.
  const std::vector<Way> ways = {
      {"west along the desk's back", {-1.6f, 8.4f}, 230, [](Vec3 at) { return at.x < -3.3f; }},
      {"north up the couch's east side", {3.2f, 5}, 100, [](Vec3 at) { return at.z > 8.f; }},
      {"west across the medicine chairs", {-1.8f, 9.8f}, 130, [](Vec3 at) { return at.x < -4.2f; }},
      {"east across the medicine chairs", {-3.4f, 9.6f}, 70, [](Vec3 at) { return at.x > -2.f; }},
      {"from the pill machine to the pharmacy's door", {-3.5f, 14}, 300, [](Vec3 at) { return at.x > -1.6f; }},
      {"south past the pharmacy's bottle cabinet and bin", {-5.4f, 14.6f}, 240, [](Vec3 at) { return at.z < 13.f; }},
  };
  for (const Way& way : ways) {
    WalkTo({way.from.x, 0, way.from.y});
    const float angle = glm::radians(way.heading);
    // Turns the heading into a drag of 80 pixels. For 230 degrees that is about (-51, -61), so he
    // is pushed west and south at once.
    Drag({270, 300}, Vec2{270, 300} + 80.f * Vec2{std::cos(angle), std::sin(angle)});
    EXPECT_TRUE(RunUntil([&] { return way.past(Doctor().Position()); }, 1.5))
        << way.along << ": caught at " << Doctor().Position().x << ", " << Doctor().Position().z;
    Release();
    Step();
  }
}

}  // namespace

}  // namespace bedside
