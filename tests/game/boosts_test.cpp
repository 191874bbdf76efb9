/*
 * Plays a small floor in which boosts are taken from a spot, a bubble or the HUD, and checks the
 * player's speed, the worn object and the controls as game time runs. A test starts with Begin,
 * reaches an offer, taps a button on it and then lets seconds pass. DropAndRestart brings the game
 * up again, so what survives must come from the saved BoostRecord and the server clock.
 */
#include "engine/ui/joystick.h"
#include "game/foundation/server_time.h"
#include "game/hud/text_timer.h"
#include "game/player/mover.h"
#include "game/player/player_controller.h"
#include "game/progression/boost_buttons.h"
#include "game/progression/boost_manager.h"
#include "game/progression/boost_panels.h"
#include "game/progression/boost_spot.h"
#include "support/game_test.h"

namespace bedside {
namespace {

using enum SpetcialUpgradeType;

// The level offers the bag, which spot comes after, while the plant that late_spot comes after is
// still to be bought. So one spot is there from the start and the other is not.
constexpr const char* kFloor = R"(
floor: 1
rooms:
  - {id: hall, area: [-9, -8, 9, 8], tiles: sky}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, 0]}
  - {id: bag, prefab: cash_bag, at: [-6, 6]}
  - {id: spot, prefab: boost_spot, at: [4, 0], after: bag}
  - {id: late_spot, prefab: boost_spot, at: [-4, 0], after: plant}
  - {id: plant, prefab: prop, at: [7, 6], model: plant}
levels:
  - entries: [{offer: bag}, {buy: plant, price: 0}]
)";

struct BoostsTest : GameTest {
  // The environment belongs to the whole process, so a host set by one test would otherwise reach
  // the next.
  ~BoostsTest() override { unsetenv("BEDSIDE_INFO_HOST"); }

  // The config is a list of JSON pairs without the outer braces. It and the save must be in place
  // before Play, which starts the game from them.
  void Begin(const std::string& config = "") {
    game_config = config;
    saved_before["GameManager"] = R"({"GameManager":{"IsFirstPlay":"False"}})";
    Play(kFloor);
    Run(2);
  }
  SpetcialUpgradeObject& Spot() const { return The<SpetcialUpgradeObject>("spot"); }
  BoostRecord& Record(SpetcialUpgradeType type) const {
    return *The<SpetcialUpgradesManager>().m_SpetcialUpgradeDatabase.ReturnSpetcialUpgrade(type);
  }
  // The scooter and the roller skates both count as fast here, so Wears is needed to tell which
  // ride it is.
  bool IsFast() const { return The<PlayerController>().m_Mover->m_MoveSpeed == 6; }
  bool CanMove() const { return The<ui::Joystick>().IsEnabled() && The<PlayerController>().IsMovementEnabled(); }
  bool Wears(SpetcialUpgradeType type) const {
    return The<SpetcialUpgrades>().ReturnSpetcialUpgrade(type).m_SpetcialObject->IsActive();
  }

  // The two seconds let the panel come up before the tap. A failed assertion leaves this helper
  // but not the test that called it.
  void Answer(const std::string& button) {
    Run(2);
    ASSERT_TRUE(TapButton(button)) << button;
    Run(0.3);
  }
  void TakeFree(SpetcialUpgradeType type) {
    The<SpetcialUpgradesManager>().ActivateSpetcialUiPanel(type, Spot());
    Answer("Collect");
  }
  // Zero also stands for a type that has no button.
  double Countdown(SpetcialUpgradeType type) const {
    for (const auto& entry : The<SpetcialUpgradeButtons>().m_SpetcialUpgradeButton) {
      if (entry.m_SpetcialUpgradeType == type) return entry.m_UiTextTimer->GetTimeLeft();
    }
    return 0;
  }
  // An offer that opens on the way takes the controls, and that ends the walk as well as arriving
  // does.
  void WalkOnToTheSpot() {
    ASSERT_TRUE(RunUntil([&] { return thumb.WalkTo(Doctor(), Spot().object().Position()) || !CanMove(); }));
    thumb.Lift();
  }
};

TEST_F(BoostsTest, TheScooterComesFirstIsFreeOnceAndEndsWithItsCountdown) {
  Begin();
  EXPECT_FALSE(FixtureNamed("late_spot").IsActive());
  WalkOnToTheSpot();
  Answer("Collect");
  EXPECT_TRUE(IsFast() && Wears(Scooter) && CanMove());
  EXPECT_FALSE(Spot().IsOffering());
  // A free boost lasts 120 seconds: still on after 118, gone after 121.
  Run(118);
  EXPECT_TRUE(IsFast());
  Run(3);
  EXPECT_FALSE(IsFast() || Wears(Scooter));

  DropAndRestart();
  Run(2);
  WalkOnToTheSpot();
  Answer("Watch");
  Answer("Close");  // The ad's own.
  Run(1);
  // Closing the ad early pays nothing and leaves the offer up, which is why Watch can be tapped
  // again.
  EXPECT_FALSE(IsFast() || CanMove());
  Answer("Watch");
  ASSERT_TRUE(RunUntil([&] { return IsFast(); }));
  Run(178);
  EXPECT_TRUE(IsFast());
  Run(3);
  EXPECT_FALSE(IsFast());
}

TEST_F(BoostsTest, DecliningGivesTheJoystickBackAndRestsTheSpot) {
  Begin(R"("SpecialOfferCloseButtonDelayTime":20,"SpecialOfferSpeedBoost":0,"specialOfferMagnet":0)");
  EXPECT_EQ(Spot().ReturnSpetcialUpgradeType(), RollerSkates);
  WalkOnToTheSpot();
  Answer("Close");
  // The rest is 20 seconds: nothing may happen for 19, then the offer must return within 2 more.
  EXPECT_FALSE(RunUntil([&] { return !CanMove() || IsFast() || Spot().IsOffering(); }, 19));
  EXPECT_TRUE(RunUntil([&] { return Spot().IsOffering(); }, 2));
}

TEST_F(BoostsTest, ARestartResumesWhatIsLeftAndOnlyTheLatestRide) {
  Begin();
  // The scooter is taken last, so it replaces the skates. The magnet is not a ride and runs beside
  // it.
  for (const SpetcialUpgradeType type : {Magnet, RollerSkates, Scooter}) TakeFree(type);
  DropAndRestart(100);
  EXPECT_TRUE(Wears(Scooter) && Wears(Magnet) && IsFast());
  EXPECT_FALSE(Wears(RollerSkates) || Record(RollerSkates).m_IsActive);
  // 100 seconds away and 21 here make 121, past the 120 of each boost.
  Run(21);
  EXPECT_FALSE(IsFast() || Wears(Magnet));

  Record(RollerSkates).m_ActivationIndex = 0;
  TakeFree(RollerSkates);
  DropAndRestart(120);
  EXPECT_FALSE(IsFast() || Record(RollerSkates).m_IsActive);
}

TEST_F(BoostsTest, ABoostTakenJustBeforeAKillIsStillHis) {
  Begin();
  for (const auto& [button, seconds] : {std::pair{"Collect", 120}, {"Watch", 180}}) {
    WalkOnToTheSpot();
    Run(2);
    // Tapped directly because Answer runs on for 0.3 seconds, and the drop must come before the
    // ride starts.
    ASSERT_TRUE(TapButton(button)) << button;
    ASSERT_TRUE(RunUntil([&] { return !Spot().IsOffering(); })) << "the ad pays";
    ASSERT_FALSE(IsFast()) << "the ride starts a moment later";
    DropAndRestart();
    Run(1);
    EXPECT_TRUE(IsFast()) << button;
    EXPECT_NEAR(Countdown(Scooter), seconds - 3, 3) << button << ", less the start";
    Run(seconds);
    EXPECT_FALSE(IsFast()) << button;
    DropAndRestart();  // The scooter is offered first again.
    Run(2);
  }
}

TEST_F(BoostsTest, WithNoClockASavedBoostHasExpiredAndANewOneRunsUnstamped) {
  Begin();
  TakeFree(Scooter);
  // Set after the scooter is taken, so that its record was made while the clock could still be
  // read.
  setenv("BEDSIDE_INFO_HOST", "http://127.0.0.1:1", 1);
  DropAndRestart();
  ASSERT_EQ(ServerTime::Get(), ServerTime::kUnknown);
  EXPECT_FALSE(IsFast());
  TakeFree(RollerSkates);
  EXPECT_TRUE(IsFast());
  EXPECT_EQ(Record(RollerSkates).m_ActivationTime, 0);
  TakeErrors();  // The kit reports the server that it cannot reach.
}

TEST(BoostRecordTest, AStampFromTheFutureGivesNoMoreThanTheFullTime) {
  BoostRecord boost;
  // Taken plainly, 1000 - 9000 would leave 120 + 8000 seconds; the result is capped at the full
  // 120.
  boost.m_SpetcialUpgradeActivationTime = 120;
  boost.m_ActivationTime = 9000;
  EXPECT_EQ(boost.SecondsLeftAt(1000), 120);
}

TEST_F(BoostsTest, TheBubbleLeavesHimFreeAndPromisesTheTimeThatHeGets) {
  Begin(R"("SpetcialOfferWorldPanelActivate":1)");
  WalkTo(Spot().object());
  Run(1);
  EXPECT_EQ(The<SpetcialUpgradeWorldPanel>().duration->text, "2 MIN");
  WalkTo(Vec3(0));
  EXPECT_FALSE(TapButton("Collect"));
  WalkTo(Spot().object());
  Answer("Collect");
  EXPECT_TRUE(IsFast());
  EXPECT_EQ(Record(Scooter).Duration(), 120);
}

TEST_F(BoostsTest, TheHudOffersABoostForAnAdButNotWhileItRuns) {
  Begin(R"("ActivateAllOffers":1)");
  Answer("Boost");
  Answer("Watch");
  ASSERT_TRUE(RunUntil([&] { return Wears(Scooter) || Wears(RollerSkates) || Wears(Magnet); }));
  Answer("Boost");
  // Gives the panel time to show, so that a missing Watch button means something.
  Run(2);
  EXPECT_FALSE(TapButton("Watch"));
  Answer("Close");
  EXPECT_TRUE(CanMove());
}

}  // namespace
}  // namespace bedside
