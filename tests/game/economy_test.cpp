/*
 * Plays the offers, ads, offline earnings, elevator and emergency event through whole sessions and
 * checks the money, tickets and buttons they leave. A test first fills the saves, settings and
 * hasSecondFloor, then calls Begin, which starts the game from them. Time passes by Run, by one
 * long frame in Skip, or by an absence given to Restart and DropAndRestart, while Answer taps
 * through the panels. The wallet carries over from restart to restart within a test, so later sums
 * include what was paid earlier.
 */
#include <fmt/format.h>

#include "engine/core/content_path.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/touch.h"
#include "game/currency/wallet.h"
#include "game/economy/elevator.h"
#include "game/economy/elevator_panel.h"
#include "game/economy/emergency_call.h"
#include "game/economy/offers.h"
#include "game/economy/offline_earnings.h"
#include "game/economy/rush_hour.h"
#include "game/economy/siren.h"
#include "game/foundation/billboards.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/scene_loader.h"
#include "game/foundation/server_time.h"
#include "game/hud/ad_warning.h"
#include "game/hud/text_timer.h"
#include "game/items/rug_plane.h"
#include "game/player/collect_money.h"
#include "game/progression/progression_manager.h"
#include "game/progression/purchase_zone.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/treatment.h"
#include "game/saving/repairs.h"
#include "standins/stand_ins.h"
#include "support/game_test.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

constexpr int kHour = 3600;

constexpr const char* kSecondFloor = R"(
floor: 2
rooms:
  - {id: hall, area: [-5, 0, 5, 8], tiles: sky}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, 4]}
  - {id: elevator, prefab: elevator, at: [0, 7.3]}
  - {id: plant, prefab: prop, at: [4, 1], model: plant}
levels:
  - entries: [{buy: plant, price: 5, label: UnlockBedLabel}]
)";

struct EconomyTest : GameTest {
  // The environment outlives a test within the process, so the variable is cleared here even when
  // a failed assertion has left the body early.
  ~EconomyTest() override { unsetenv("BEDSIDE_INFO_HOST"); }

  void OnStart() override {
    if (hasSecondFloor) other_floors = {kSecondFloor};
    GameTest::OnStart();
    Run(2);
  }

  // `config` is a bare list of JSON members without braces, appended after a comma. The
  // GameManager save is overwritten here, while saves a test has put under other keys stay.
  void Begin(int unlocked, const std::string& config = "") {
    game_config =
        R"("Floor1ProgressionPriceList":"{}","AfkInterstitialShowTime":9999999)" + (config.empty() ? "" : "," + config);
    // Doubled braces come out single, so 12 gives
    // {"GameManager":{"IsFirstPlay":"False","HowMuchObjectUnlocked":"12"}}.
    saved_before["GameManager"] =
        fmt::format(R"({{"GameManager":{{"IsFirstPlay":"False","HowMuchObjectUnlocked":"{}"}}}})", unlocked);
    Play(ReadFile(ContentPath("../tests/floors/economy.yaml")).value());
  }
  // The starter pack's threshold of 1000 lies far above the 30 unlocked, so its panel does not
  // open over the event's button.
  void BeginWithEvent(const std::string& config = "") {
    Begin(30, R"("StartedPackFromLevel":1000)" + (config.empty() ? "" : "," + config));
  }
  // Must come before Begin. Only the first purchase is marked as bought, whatever the number of
  // levels.
  void HaveFinishedLevels(int levels) {
    saved_before["1_Floor/GameProgressionManager"] =
        fmt::format(R"({{"GameProgressionManager":{{"Level":"{}"}}}})", levels);
    saved_before["1_Floor/buy bin_1"] = R"({"PurchareArea":{"IsPurchare":"True"}})";
  }

  /// One long frame.
  void Skip(double seconds) {
    // The whole span passes in a single step, so a timer that ran out inside it is found overdue,
    // not exactly at its end.
    App().Step(seconds);
    Run(1.5);
  }
  // Only reachable buttons are searched, so false can also mean that an open panel covers the
  // button.
  static bool Offers(const std::string& name) {
    return std::ranges::any_of(ui::ReachableButtons(),
                               [&](const auto& at) { return at.button->object().name == name; });
  }
  void Answer(const std::string& button) {
    // Throwing ends the whole test. An ASSERT would return from this helper only, and the test
    // would play on without the tap.
    if (!TapButton(button)) throw std::runtime_error("There is no button " + button);
    Run(1);
  }
  static MediationStandIn& Ads() { return Service<StandIns>()->mediation; }
  void WatchAd() {
    Answer("Watch");
    ASSERT_TRUE(Ads().IsShowing());
    ASSERT_TRUE(RunUntil([] { return !Ads().IsShowing(); }));
    Run(1);
  }
  /// One is cut short, and one fails to show.
  void SpoilTwoAds() {
    Answer("Watch");
    ASSERT_TRUE(Ads().IsShowing());
    Answer("Close");
    Run(5);
    Ads().trouble["Show"] = Trouble::Fail;
    Answer("Watch");
    // Cleared once the failed show is over, because WatchAd needs a working ad afterwards.
    Ads().trouble.clear();
    Run(5);
  }

  static int Cash() { return Wallet().Owned(ParticleType::CASH); }
  static int Tickets() { return Wallet().Owned(ParticleType::TICKETS); }
  bool CanMove() const { return The<ui::Joystick>().IsEnabled(); }
  // Reads the banner from the joystick, which moves up to make room for it. On a screen 1000 high,
  // a position up to 501 counts as no banner.
  static bool HasBanner() { return Find<ui::Joystick>()->ScreenPosition().y > App().Settings().screen_size.y / 2 + 1; }
  OfflineManager& Offline() const { return The<OfflineManager>(); }
  EmergencyCallEventManager& Call() const { return The<EmergencyCallEventManager>(); }
  // Means something only after StartEvent has measured normalSpeed; until then it compares with
  // zero.
  bool IsStaffFast() const { return The<NavAgent>("cleaner").speed > normalSpeed; }
  bool ShowsPad() const { return The<SirenaObject>().m_RugPlane->object().IsActive(); }
  static void Heal(int patients) {
    for (int i = 0; i < patients; ++i) Treatment::OnPatientHealed();
  }
  void StartEvent() {
    // Measured before the event starts, because with the rush hour pack the start itself speeds
    // the staff up.
    normalSpeed = The<NavAgent>("cleaner").speed;
    Answer("Emergency event");
    Answer("Accept");
  }

  bool hasSecondFloor = false;
  float normalSpeed = 0;
};

TEST_F(EconomyTest, AnInterstitialIsAnnouncedOnceAndPaysItsBonusAfterwards) {
  Begin(12, R"("InterstitialBonusSum":500,"StartedPackFromLevel":12,"StarterPackFirstShow":0)");
  Run(120);
  const AdWarning& warning = The<AdWarning>();
  GameManager::m_IntersticialActivation("first");
  Run(2.5);
  // A second request during the countdown must not restart it: 2.5 seconds in it reads 3, and 3
  // seconds later the ad is up.
  GameManager::m_IntersticialActivation("second");
  EXPECT_EQ(warning.m_InterstitialTimerText->text, "AD IN 3");
  Run(3);
  EXPECT_TRUE(Ads().IsShowing());
  EXPECT_EQ(Cash(), 0);
  Run(15);
  EXPECT_EQ(Cash(), 500);
  EXPECT_FALSE(warning.m_BackgroundSprite->object().IsActive());
}

TEST_F(EconomyTest, TheStarterPackPaysOnceAndEndsAllAdsButRewardedOnes) {
  Begin(13, R"("ActivateAdBanners":1,"StarterPackMoneyCount":700)");
  const auto boards = [] { return FindAll<AdBanner>().size(); };
  EXPECT_EQ(boards(), 2u) << "the built-in list leaves the third out";
  EXPECT_TRUE(HasBanner());
  EXPECT_FALSE(CanMove()) << "it opens by itself the first time";
  Answer("Close");
  EXPECT_TRUE(CanMove());

  DropAndRestart(60);
  EXPECT_TRUE(CanMove());
  Answer("Starter offer");
  Answer("Accept");
  // The restart runs between the two passes, so the second one proves that the reward is not paid
  // again and that the ads stay away.
  for (int start = 0; start < 2; ++start, DropAndRestart(60)) {
    Run(120);
    EXPECT_EQ(Cash(), 700);
    EXPECT_EQ(Tickets(), 20);
    EXPECT_EQ(Wallet().Owned(ParticleType::GEMS), 100);
    EXPECT_TRUE(CanMove());
    EXPECT_FALSE(Offers("Starter offer") || Offers("No-ads offer") || HasBanner());
    EXPECT_EQ(boards(), 0u);
    EXPECT_TRUE(Service<StandIns>()->billboards.IsPaused());
    EXPECT_TRUE(RewardedAd::IsReady());
    GameManager::m_IntersticialActivation("any");
    EXPECT_FALSE(The<AdWarning>().m_BackgroundSprite->object().IsActive());
  }
}

TEST_F(EconomyTest, NoAdsAndTheCashCycleFollowTheStarterPacksWindow) {
  Begin(13, R"("StarterPackFirstShow":0,"CashOfferMinMoneySum":1000)");
  // The window lasts two hours. Coming back 60 seconds early leaves room for the seconds a start
  // takes, and the 65 seconds run below cross the end.
  Restart(2 * kHour - 60);
  EXPECT_TRUE(Offers("Starter offer"));
  EXPECT_FALSE(Offers("Cash offer") || Offers("No-ads offer"));
  Run(65);
  EXPECT_FALSE(Offers("Starter offer"));
  EXPECT_TRUE(Offers("Cash offer"));
  Answer("No-ads offer");
  Answer("Accept");

  // Eight hours on, sixteen off.
  for (const auto& [hours, shown] : {std::pair{7, true}, {2, false}, {14, false}, {2, true}}) {
    // Counted from the offer's opening, the checks fall at about 7, 9, 23 and 25 hours; the last
    // is an hour into the second cycle of 24.
    DropAndRestart(hours * kHour);
    EXPECT_EQ(Offers("Cash offer"), shown) << hours;
    EXPECT_FALSE(Offers("No-ads offer") || Offers("Starter offer"));
  }
  Answer("Cash offer");
  Answer("Accept");
  EXPECT_EQ(Cash(), 1000);
  // Taking the offer begins its sixteen hours off at once. Left alone, the cycle would have
  // brought it back only 23 hours from here.
  DropAndRestart(16 * kHour - 60);
  EXPECT_FALSE(Offers("Cash offer"));
  Run(65);
  EXPECT_TRUE(Offers("Cash offer"));
}

TEST_F(EconomyTest, TwoDaysAwayOpenTheWelcomeBackWindowWhichPaysOnce) {
  Begin(1);
  Restart(48 * kHour - 60);
  EXPECT_FALSE(Offers("Welcome-back offer") || Offers("Accept"));

  // A pause counts as an absence just as a restart does. Together with the restart above, this
  // tests both sides of the 48 hours.
  App().SetPaused(true);
  App().Step(48 * kHour);
  App().SetPaused(false);
  Run(2);
  Answer("Close");
  DropAndRestart(4 * kHour);
  // Closing the panel does not use the offer up: four hours later four remain, so the window is
  // eight hours long.
  EXPECT_NEAR(The<WelcomeBackOffer>().m_Button->timer->GetTimeLeft(), 4 * kHour, 10) << "not taken yet";
  Answer("Welcome-back offer");
  Answer("Accept");
  EXPECT_EQ(Cash(), 2000);
  EXPECT_EQ(Tickets(), 20);
  EXPECT_FALSE(Offers("Welcome-back offer"));

  // Taken, it pays once for the whole window, and the next long absence opens another.
  for (const double away : {60.0, 3.0 * kHour, 2.0 * kHour}) {
    // These starts come about 4, 7 and 9 hours into the eight-hour window, so the last one lies
    // past its end.
    DropAndRestart(away);
    EXPECT_FALSE(Offers("Welcome-back offer") || Offers("Accept")) << away;
  }
  EXPECT_EQ(Cash(), 2000);
  DropAndRestart(48 * kHour);
  Answer("Accept");
  EXPECT_EQ(Cash(), 4000);
}

TEST_F(EconomyTest, PanelsThatOpenByThemselvesTakeTurns) {
  // So old a launch stamp makes this start follow a long absence, and both panels are due at once.
  saved_before["WelcomeBackOffer"] = R"({"WelcomeBackOffer":{"game_launch_time":"1000"}})";
  Begin(13);
  for (int panel = 0; panel < 2; ++panel) {
    // Unequal flags mean that exactly one of the two is open.
    EXPECT_NE(The<StartedPack>().panel.IsOpen(), The<WelcomeBackOffer>().panel.IsOpen());
    EXPECT_FALSE(CanMove());
    Answer("Close");
  }
  EXPECT_TRUE(CanMove());
}

TEST_F(EconomyTest, AnAbsenceIsLaidOutAsBillsThatPayOnlyOnce) {
  HaveFinishedLevels(2);
  Begin(5);
  Run(120);
  EXPECT_EQ(Offline().ReturnCost(0), 12);
  Restart(90 * 60 + 30);
  // The 226 fits 2.5 a minute: 90.5 minutes give 226.25, and the fraction is dropped. The 12 was
  // already there before the absence.
  EXPECT_EQ(The<ClientPayMoney>().Total(), 12 + 226);
  // At that rate three more hours would add 450 to the 238, well over the cap.
  Restart(3 * kHour);
  EXPECT_EQ(The<ClientPayMoney>().Total(), 300) << "the cap";

  WalkTo(The<ClientPayMoney>().object());
  Run(4);
  ASSERT_EQ(Cash(), 300);
  DropAndRestart(10);
  EXPECT_EQ(Cash(), 300);
  EXPECT_EQ(The<ClientPayMoney>().Total(), 0);
}

TEST_F(EconomyTest, AClockSetFarAheadOrBackMovesTheGameOnlyForwardAndAbsencesStillPay) {
  // Seconds since 1970 for the first day of each year. The one for 2040 exceeds 2,147,483,647, the
  // largest 32-bit signed value.
  constexpr double k2040 = 2'208'988'800, k2027 = 1'798'761'600, kTwentyYears = 20.0 * 365 * 24 * kHour;
  constexpr int64_t kWeek = 7 * 24 * kHour, kSlack = 10;  // A start takes a few seconds.
  // A first start past 2038.
  settings.device_clock = k2040;
  HaveFinishedLevels(2);
  Begin(5);
  EXPECT_NEAR(static_cast<double>(ServerTime::Get()), k2040, kSlack);

  // Set back, by years or by a day, the clock goes on from where the last run left it.
  for (const double back : {k2027, k2027 - 24 * kHour}) {
    Run(60);
    const int64_t quit = ServerTime::Get();
    // Restart takes the seconds spent away, so this negative difference puts the device clock at
    // `back`.
    Restart(back - Time::DeviceClock());
    EXPECT_GE(ServerTime::Get(), quit);
    EXPECT_LE(ServerTime::Get(), quit + kSlack);
  }
  const int64_t quit = ServerTime::Get();
  Restart(kTwentyYears);
  // A leap of twenty years moves the game on by one week only.
  EXPECT_GE(ServerTime::Get(), quit + kWeek);
  EXPECT_LE(ServerTime::Get(), quit + kWeek + kSlack);

  EXPECT_EQ(The<ClientPayMoney>().Total(), 300) << "a week away, up to the cap";
  EXPECT_TRUE(The<WelcomeBackOffer>().panel.IsOpen()) << "a timed offer for the long absence";
  Answer("Close");

  // And runs on from there: a timer counts down through a restart, and the next absence pays.
  WalkTo(The<ClientPayMoney>().object());
  Run(4);
  SirenaManager& rushHour = The<SirenaManager>();
  rushHour.WatchAddBuffActivation();
  Run(30);
  // Three minutes less the 30 seconds just run; the restart below takes another 60 off.
  EXPECT_NEAR(rushHour.GetTimeLeft(), 150, kSlack);
  Restart(60);
  EXPECT_NEAR(The<SirenaManager>().GetTimeLeft(), 90, kSlack);
  Restart(90 * 60 + 30);
  // The pile was emptied above, so this is the 90.5 minutes alone. The tolerance takes in the few
  // coins from the one-minute absence before.
  EXPECT_NEAR(The<ClientPayMoney>().Total(), 226, 4);
  // A stamp squeezed into 32 bits could not start with 22 at ten digits, as the largest one starts
  // with 21.
  EXPECT_THAT(Preferences::GetString("WelcomeBackOffer"), testing::HasSubstr(R"("game_launch_time":"22)"))
      << "stamps stay 64-bit";
}

TEST_F(EconomyTest, FinishingTheFloorBringsTheElevatorIntoUse) {
  saved_before["SaveProgression"] = R"({"SaveProgression":{"MoneyCount":"100"}})";
  Begin(1, R"("ActivateUpgradePanel":0)");
  const auto doorstep = [&]() -> Object& { return The<ElevatorTrigger>().object(); };
  // Standing at the elevator before the floor is finished must open nothing and leave the doctor
  // free to move.
  WalkTo(doorstep());
  Run(1);
  EXPECT_TRUE(CanMove());

  for (int level = 1; level <= 5; ++level) {
    EXPECT_FALSE(Offers("Elevator"));
    WalkTo(FixtureNamed(fmt::format("buy bin_{}", level)));
    ASSERT_TRUE(RunUntil([&] { return TapButton("Collect"); }, 30)) << level;
    Run(4);
  }
  WalkTo(doorstep());
  Run(1);
  EXPECT_FALSE(CanMove());
  EXPECT_TRUE(Offers("Floor 2"));
  EXPECT_FALSE(Offers("Floor 1") || Offers("Floor 3")) << "one is here, and the third is coming soon";
  Answer("Close");
  EXPECT_TRUE(CanMove()) << "it opens once for each visit";
  EXPECT_TRUE(Offers("Elevator"));
}

TEST_F(EconomyTest, TheElevatorTravelsAndCollectsAnotherFloorsMoney) {
  hasSecondFloor = true;
  HaveFinishedLevels(5);
  // Index 0 is floor 1, so 900 is waiting there for someone on another floor.
  saved_before["OfflineManager"] = R"({"OfflineManager":{"ProgressionLevel0":"99","MoneyCount0":"900"}})";
  Begin(1);
  const auto travel = [&](const std::string& button, const std::string& scene) {
    Answer(button);
    ASSERT_TRUE(RunUntil([] { return !SceneLoader::Instance->object().IsActive(); }));
    ASSERT_EQ(App().scenes.CurrentName(), scene);
    Run(4);
  };
  Answer("Elevator");
  EXPECT_FALSE(Offers("Watch")) << "never for the floor that one is on";
  travel("Floor 2", "2_Floor");
  Answer("Close");  // The new-floor offer.

  Answer("Elevator");
  SpoilTwoAds();
  EXPECT_EQ(Cash(), 0);
  WatchAd();
  // A watched ad doubles the 900. The two spoilt ads before it paid nothing and left the sum to be
  // collected.
  EXPECT_EQ(Cash(), 1800);
  EXPECT_FALSE(Offers("Watch"));

  DropAndRestart(5);  // Opens the floor that was played last.
  ASSERT_EQ(App().scenes.CurrentName(), "2_Floor");
  EXPECT_EQ(Cash(), 1800);
  // The collected sum must be gone from the save too, or it could be taken again after each start.
  EXPECT_EQ(Offline().ReturnCost(0), 0);
  Answer("Elevator");
  travel("Floor 1", "1_Floor");
  Restart(3 * kHour);
  Answer("Elevator");
  travel("Floor 2", "2_Floor");
  Answer("New-floor offer");
  Answer("Accept");
  EXPECT_EQ(Cash(), 1800 + 3000);
  Run(4);
  Answer("Elevator");
  // A ticket takes the place of the ad, and pays out what floor 1 earned in the three hours away.
  Answer("Ticket");
  EXPECT_EQ(Cash(), 1800 + 3000 + 2400);
  EXPECT_EQ(Tickets(), 29);

  travel("Floor 1", "1_Floor");
  Answer("Elevator");
  travel("Floor 2", "2_Floor");
  // Arriving again must not reopen an offer that was taken.
  EXPECT_FALSE(Offers("New-floor offer"));
}

TEST_F(EconomyTest, ALostRecordOfEarningsStillShowsTheFloorsThatWereFinished) {
  hasSecondFloor = true;
  HaveFinishedLevels(5);
  // The last floor played is known but no OfflineManager record is given, so the level must be
  // rebuilt from floor 1's own progression save.
  saved_before[SceneLoader::LAST_SCENE_KEY] = "2_Floor";
  Begin(1);
  ASSERT_EQ(App().scenes.CurrentName(), "2_Floor");
  EXPECT_EQ(Offline().ReturnLevel(0), 5);
  EXPECT_TRUE(Offline().IsUnlocked(1));
  EXPECT_THAT(Repairs(), testing::HasSubstr("Which floors you have finished"));
  DropAndRestart();
  EXPECT_EQ(Repairs(), "") << "the record was saved as rebuilt";
}

TEST_F(EconomyTest, TheNewFloorOfferRunsOutUntaken) {
  hasSecondFloor = true;
  HaveFinishedLevels(5);
  Begin(1);
  // The visits fall at about 0, 3 and 6 hours. The window is four hours long and coming again does
  // not renew it, so only the third finds it gone.
  for (const bool open : {true, true, false}) {
    The<ElevatorPanel>().GoToFloor(2);
    Run(3);
    EXPECT_EQ(The<NewFloorOffer>().m_Button->IsShown(), open);
    DropAndRestart(3 * kHour);
  }
}

TEST_F(EconomyTest, TheNewFloorOfferEndsWithItsWindowToTheSecond) {
  hasSecondFloor = true;
  HaveFinishedLevels(5);
  Begin(1);
  The<ElevatorPanel>().GoToFloor(2);
  Run(6);
  Answer("Close");
  NewFloorOffer& offer = The<NewFloorOffer>();
  int stamp = 0;
  // The activation time is read from the state that the offer saves. 14400 seconds later, four
  // hours, the window ends.
  ASSERT_TRUE(offer.CaptureState().Read("button_activation_time", stamp));
  const int end = stamp + 14400;
  // One leap to two seconds before the end, then single frames, so that the checks below land on
  // the exact second.
  App().Step(end - 2 - ServerTime::Get());
  while (ServerTime::Get() < end - 1) Step();
  EXPECT_TRUE(offer.m_Button->IsShown()) << "a second is left";
  // TapButton and not Answer, whose extra second of play would carry the clock past the end being
  // tested.
  ASSERT_TRUE(TapButton("New-floor offer"));
  while (ServerTime::Get() < end) Step();
  EXPECT_FALSE(offer.m_Button->IsShown()) << "the window is over at its end";
  Run(1);
  EXPECT_FALSE(Offers("New-floor offer") || Offers("Accept")) << "and so is the panel that was open";
  EXPECT_EQ(Tickets(), 0);
}

TEST_F(EconomyTest, AnEventRunsFromItsStartThroughItsCoolDown) {
  BeginWithEvent();
  // Thirty would already pass the first milestone of 25 if patients healed before the start were
  // counted.
  Heal(30);
  StartEvent();
  EXPECT_FALSE(Offers("Collect")) << "patients count only from the start";
  Heal(25);
  Run(1);
  Answer("Collect");
  EXPECT_EQ(Cash(), 2000);

  DropAndRestart(1000);
  Heal(75);
  // Of the event's 1800 seconds 1000 passed away from the game, and a few more went on the start.
  EXPECT_NEAR(Call().GetEventDurationLeftTime(), 790, 10);
  Answer("Emergency event");
  // The 75 healed above make 100, the last milestone. The unclaimed rewards hold the event in
  // START although its time is over.
  Skip(800);
  EXPECT_EQ(Call().GetEventState(), EventState::START) << "rewards wait to be claimed";
  Answer("Collect");
  EXPECT_EQ(Cash(), 2000 + 3000 + 5000);
  EXPECT_TRUE(CanMove());

  DropAndRestart(8 * kHour - 60);
  EXPECT_FALSE(Offers("Emergency event"));
  // The cool-down of eight hours has run out only now, a minute after the check above.
  Run(60);
  StartEvent();
  EXPECT_EQ(Call().GetPatientHealedCount(), 0);
  // Nobody was healed this time, so no reward holds the event back and it goes straight to its
  // end.
  Skip(1800);
  EXPECT_EQ(Call().GetEventState(), EventState::END);
  EXPECT_TRUE(CanMove()) << "the end closes the popup";
  EXPECT_EQ(Cash(), 10000);
}

TEST_F(EconomyTest, TheEventPopupOpensEarlyWithAllOffersAndABrokenTable) {
  // The table's key has no quotes, which is not valid JSON, so the built-in milestones up to 100
  // must be used.
  Begin(1, R"("ActivateAllOffers":1,"EmergencyCallEventMilestonesFloor1":"{0:[1]}")");
  Answer("Emergency event");
  EXPECT_EQ(Call().GetMaxPatientHealed(), 100);
}

TEST_F(EconomyTest, ASpoiltUnlockCountSetsTheEventUpFromItsFirstRow) {
  // The lowest int stands for a damaged save; the row chosen from it must still be the first.
  Begin(std::numeric_limits<int>::min(), R"("ActivateAllOffers":1)");
  Answer("Emergency event");
  EXPECT_EQ(Call().GetMaxPatientHealed(), 100);
}

TEST_F(EconomyTest, AllSideButtonsAtOnceLeaveTheLowerHalfToTheThumb) {
  Begin(40, R"("ActivateAllOffers":1,"StarterPackFirstShow":0)");
  int offers = 0;
  for (const auto& [button, pixel] : ui::ReachableButtons()) {
    // Compares the button's lower edge, not its centre. Pixels are counted upwards from the
    // bottom.
    EXPECT_GE(pixel.y - button->size().y / 2, App().Settings().screen_size.y / 2) << button->object().name;
    offers += button->object().name.ends_with(" offer");
  }
  EXPECT_EQ(offers, 5);
}

TEST_F(EconomyTest, AnAdAtTheSirenSpeedsTheStaffUpForThreeMinutes) {
  BeginWithEvent();
  EXPECT_FALSE(ShowsPad());
  StartEvent();
  Answer("Close");
  WalkTo(The<SirenaObject>().object());
  Run(2);
  SpoilTwoAds();
  EXPECT_FALSE(IsStaffFast());
  WatchAd();
  EXPECT_TRUE(IsStaffFast());
  EXPECT_FALSE(ShowsPad() || Offers("Watch"));

  DropAndRestart(150);
  EXPECT_TRUE(IsStaffFast());
  EXPECT_FALSE(ShowsPad());
  // With the 150 seconds away this passes 180, the length of the speed-up.
  Run(30);
  EXPECT_FALSE(IsStaffFast());
  EXPECT_TRUE(ShowsPad());

  // The popup offers the same ad as the siren. This time the 200 seconds away let the speed-up run
  // out during the absence.
  Answer("Emergency event");
  WatchAd();
  EXPECT_TRUE(IsStaffFast());
  DropAndRestart(200);
  EXPECT_FALSE(IsStaffFast());
  EXPECT_TRUE(ShowsPad());
}

TEST_F(EconomyTest, TheRushHourPackPaysOnceAndServesEveryEvent) {
  BeginWithEvent();
  StartEvent();
  Answer("Rush hour offer");
  Answer("Close");
  EXPECT_FALSE(CanMove()) << "the popup is still open under it";
  Answer("Close");
  WalkTo(The<SirenaObject>().object());
  Run(2);
  Answer("Rush hour offer");
  Answer("Accept");
  EXPECT_EQ(Cash(), 500);
  EXPECT_EQ(Tickets(), 20);
  EXPECT_TRUE(CanMove() && IsStaffFast());
  EXPECT_FALSE(ShowsPad() || Offers("Rush hour offer"));

  DropAndRestart(1000);
  // A speed-up from an ad would have ended after three minutes; the pack's lasts as long as the
  // event.
  EXPECT_TRUE(IsStaffFast());
  Skip(800);
  EXPECT_FALSE(IsStaffFast());
  DropAndRestart(8 * kHour);
  StartEvent();
  // The second event speeds the staff up at its start, with nothing bought or watched.
  EXPECT_TRUE(IsStaffFast());
  EXPECT_FALSE(ShowsPad() || Offers("Rush hour offer") || Offers("Watch"));
}

TEST_F(EconomyTest, WithoutTheTimeNothingOpensAndNothingIsStamped) {
  HaveFinishedLevels(2);
  Begin(1);
  Restart();
  const auto stamps = [] {
    std::string all;
    for (const char* key :
         {"OfferTimerManager", "WelcomeBackOffer", "SirenaManager", "1_Floor/EmergencyCallEventManager"}) {
      all += Preferences::GetString(key);
    }
    return all;
  };
  const std::string before = stamps();
  // Enough is unlocked for the offers to be due, so their absence below can only come from the
  // missing time.
  The<GameManager>().m_HowMuchObjectUnlocked = 40;
  The<GameManager>().Save();

  // Nothing answers at this address, so the game starts without learning the time.
  setenv("BEDSIDE_INFO_HOST", "http://127.0.0.1:1", 1);
  Restart(kHour);
  // Called directly, because without the time no button leads to them. Neither may write a stamp.
  Call().StartEvent();
  The<SirenaManager>().WatchAddBuffActivation();
  const double started = Time::Now();
  Run(70);
  EXPECT_NEAR(Time::Now() - started, 70, 0.1);
  for (const char* name : {"Starter offer", "No-ads offer", "Cash offer", "Emergency event", "Accept"}) {
    EXPECT_FALSE(Offers(name)) << name;
  }
  Restart();
  // Compared after another restart, so that whatever is written on leaving the game is covered as
  // well.
  EXPECT_EQ(stamps(), before);

  unsetenv("BEDSIDE_INFO_HOST");
  Restart();
  // At 2.5 a minute the hour gives 150; the rest leaves room for the minutes played around it.
  EXPECT_NEAR(Offline().ReturnCost(0), 150 + 6, 6) << "the hour away is not lost";
  EXPECT_TRUE(The<StartedPack>().panel.IsOpen());
  EXPECT_FALSE(The<WelcomeBackOffer>().m_Button->IsShown());
}

}  // namespace
}  // namespace bedside
