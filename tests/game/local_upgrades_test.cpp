/*
 * Hires a nurse for nothing, buys her upgrades at a station, and checks cash, stars and level,
 * mostly across restarts. Configure just writes the config text, so it has to come before the
 * PlayAndHire or Reopen that is meant to see it. PlayAndHire leaves the level with the hire done
 * and the upgrades open, and from there the cases buy through the station directly or through the
 * panel's buttons.
 */
#include "engine/ui/joystick.h"
#include "game/currency/wallet.h"
#include "game/guidance/draw_path.h"
#include "game/hud/text_timer.h"
#include "game/items/medicine_holder.h"
#include "game/progression/local_upgrade_panel.h"
#include "game/progression/progression_manager.h"
#include "support/game_test.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

constexpr const char* kFloor = R"(
floor: 1
rooms:
  - {id: hall, area: [-9, -8, 9, 0], tiles: sky}
  - {id: ward, area: [-9, 0, 9, 8], tiles: mint, locked: true}
doorways:
  - {at: [0, 0], width: 2}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -4]}
  - {id: bin, prefab: bin, at: [8, -1]}
  - {id: ann, prefab: nurse, at: [6, -6], beds: [], shelves: [], bin: bin}
  - {id: bob, prefab: nurse, at: [6, 6], beds: [], shelves: [], bin: bin}
  - {id: first, prefab: upgrade_station, at: [-4, -3], level: 1, workers: [ann]}
  - {id: second, prefab: upgrade_station, at: [-4, 5], level: 2, workers: [bob]}
levels:
  - entries: [{hire: ann, price: 0, at: [3, -4], camera: false}]
    key: {opens: ward, door: [0, 0]}
  - entries: [{hire: bob, price: 0}]
)";
constexpr Vec3 kHireZone{3, 0, -4};
constexpr int kStartCash = 1000;
// The hire gives five stars and so does each of the four upgrades: 5 + 4 * 5 = 25.
constexpr int kFirstLevelNeed = 25;  // The zone, and two upgrades of two levels.

struct LocalUpgradesTest : GameTest {
  // Done here and not just at the end of the case, so that a case that stops early can't leave the
  // variable set for the next one.
  ~LocalUpgradesTest() override { unsetenv("BEDSIDE_INFO_HOST"); }

  // The text in more is joined on as it stands, so it has to begin with a comma.
  void Configure(int stations, const std::string& more = "") {
    game_config =
        R"("Floor1ProgressionPriceList":"{}","SeparateWorkersAndPlayerUpgrades":)" + std::to_string(stations) + more;
  }
  void PlayAndHire() {
    saved_before["GameManager"] = R"({"GameManager":{"IsFirstPlay":"False"}})";
    Play(kFloor);
    Run(2);
    WalkTo(kHireZone);
    Run(3);
    Wallet().AddMoney(kStartCash);
    // Saved at once, because the cases that drop and restart count on this cash being in the
    // record.
    Wallet().Save();
  }
  void OpenPanel() {
    WalkTo(Station().object());
    Run(1.5);
    ASSERT_TRUE(PanelIsOpen());
  }
  void Reopen(double secondsAway = 0) {
    DropAndRestart(secondsAway);
    Run(2);
  }
  LocalUpgradesManager& Station() const { return The<LocalUpgradesManager>("first"); }
  GameProgressionManager& Progress() const { return The<GameProgressionManager>(); }
  bool PanelIsOpen() const { return The<LocalUpgradePanel>().panel.IsOpen(); }
  static int Cash() { return Wallet().Owned(ParticleType::CASH); }
};

TEST_F(LocalUpgradesTest, EveryPurchaseSurvivesAKillAndTheLastFinishesTheLevel) {
  Configure(1, R"(,"Floor1Level1LocalUpgradePriceList":"{101:10}")");
  PlayAndHire();
  int bought = 0, cash = kStartCash;
  for (const char* label : {"ann_capacity", "ann_capacity", "ann_walk_speed", "ann_walk_speed"}) {
    EXPECT_EQ(Progress().LevelIndex(), 0);
    EXPECT_EQ(The<DrawPath>().Destination(), &Station().object()) << "nothing else is left";
    OpenPanel();
    Station().IncreaseUpgradeLevel(label);
    // One frame is all a purchase gets before the restart, so it must be in the record by then.
    Step();
    Reopen();
    EXPECT_EQ(Station().ReturnLevelCount(), ++bought);
    // Odd purchases are first levels at the configured 10 and even ones are second levels at 80.
    // The cash goes 990, 910, 900, 820 while the stars go 10, 15, 20, 25.
    EXPECT_EQ(Cash(), cash -= bought % 2 ? 10 : 80);
    EXPECT_EQ(Progress().Stars(), 5 + 5 * bought);
  }
  EXPECT_EQ(Progress().LevelIndex(), 1);
  EXPECT_EQ(The<MedicineHolder>("ann").m_MaxMedicineHold, 4);
}

TEST_F(LocalUpgradesTest, SellsOnlyWhatIsLeftAndAffordableAndGivesTheJoystickBack) {
  Configure(1);
  PlayAndHire();
  OpenPanel();
  // The upgrade has two levels, at 60 and 80, so the third call must change neither the cash nor
  // the stars.
  for (int tap = 0; tap < 3; ++tap) Station().IncreaseUpgradeLevel("ann_walk_speed");
  EXPECT_EQ(Cash(), kStartCash - 60 - 80);
  EXPECT_EQ(Progress().Stars(), 15);

  // What is left to buy is the first level of the capacity upgrade, at 60. With 59 the button must
  // refuse, and with one more it sells and leaves nothing.
  Wallet().RemoveMoney(Cash() - 59);
  Run(1);
  EXPECT_FALSE(TapButton("Buy"));
  Wallet().AddMoney(1);
  Run(1);
  EXPECT_TRUE(TapButton("Buy"));
  EXPECT_EQ(Cash(), 0);
  EXPECT_TRUE(TapButton("Close"));
  Run(1);
  EXPECT_FALSE(PanelIsOpen());
  EXPECT_TRUE(The<ui::Joystick>().IsEnabled());
}

TEST_F(LocalUpgradesTest, AResetTakesBackTheWorkersGainsAndSellsTheFirstLevelAgainAtItsPrice) {
  Configure(1);
  PlayAndHire();
  const int hold = The<MedicineHolder>("ann").m_MaxMedicineHold;
  for (int level = 0; level < 2; ++level) Station().IncreaseUpgradeLevel("ann_capacity");
  ASSERT_GT(The<MedicineHolder>("ann").m_MaxMedicineHold, hold);

  Station().ResetAllUpgrades();
  // Read after the reset, since the entry must show the first level's price again.
  const auto& infos = Station().UpgradeInfos();
  const auto capacity =
      std::ranges::find(infos, "ann_capacity", [](const auto& info) { return info.upgradeData.upgradeLabel; });
  ASSERT_NE(capacity, infos.end());
  EXPECT_EQ(capacity->upgradePrice, Station().GetPriceUpgrade(0));
  EXPECT_EQ(The<MedicineHolder>("ann").m_MaxMedicineHold, hold);
  Reopen();
  EXPECT_EQ(Station().ReturnLevelCount(), 0);
}

TEST_F(LocalUpgradesTest, AShortListHasTheStaffHintUnderItAndInsideTheCard) {
  Configure(1);
  PlayAndHire();
  OpenPanel();
  Run(1);
  const LocalUpgradePanel& panel = The<LocalUpgradePanel>();
  const auto edges = [](const ui::Widget& widget) {
    // The size is in interface units and the position in pixels, so half the height is converted
    // before it is taken from and added to the middle. The pair is the bottom edge, then the top.
    const float half = widget.size().y / 2 * ui::PixelsPerUnit();
    return std::pair{widget.ScreenPosition().y - half, widget.ScreenPosition().y + half};
  };
  ASSERT_TRUE(panel.shortListHint->IsActive());
  EXPECT_FALSE(panel.emptyHint->IsActive());
  const auto [hintBottom, hintTop] = edges(*panel.shortListHint->Get<ui::Widget>());
  int rows = 0;
  for (const LocalUpgradeButton* row : FindAll<LocalUpgradeButton>()) {
    ++rows;
    EXPECT_LT(hintTop, edges(*row->object().Get<ui::Widget>()).first);
  }
  // The count keeps the loop from passing because it found no rows.
  EXPECT_EQ(rows, 2);
  EXPECT_GE(hintBottom, edges(*panel.scrollRect).first);
}

TEST_F(LocalUpgradesTest, SwitchingStationsOffFinishesALevelAndSwitchingThemOnKeepsItsStars) {
  Configure(1);
  PlayAndHire();
  Station().IncreaseUpgradeLevel("ann_capacity");
  Step();
  Configure(0);
  Reopen();
  EXPECT_FALSE(Station().object().IsActive());
  // One upgrade is still unsold, but with no station to sell it the level must not wait for it.
  EXPECT_EQ(Progress().LevelIndex(), 1);

  Configure(1);
  Reopen();
  // The finished level shows all 25 stars though the purchases made earn only 10. The second
  // upgrade can still be bought, and must not lift the total above 25.
  EXPECT_EQ(Progress().Stars(), kFirstLevelNeed);
  Station().IncreaseUpgradeLevel("ann_capacity");
  EXPECT_EQ(Station().ReturnLevelCount(), 2);
  EXPECT_EQ(Progress().Stars(), kFirstLevelNeed);
}

TEST_F(LocalUpgradesTest, AdCashPaysThreeTimesAndThenCoolsDownAcrossRestarts) {
  Configure(1, R"(,"LocalUpgradeCashAdDelayTime":600)");
  PlayAndHire();
  const auto adsThatPay = [&] {
    OpenPanel();
    const int before = Cash();
    // The loop tries a fourth ad to show that the button stops after the third. An ad pays 100, so
    // the cash gained divided by 100 is the number that paid.
    for (int ad = 0; ad < 4 && TapButton("Watch"); ++ad) Run(10);
    return (Cash() - before) / 100;
  };
  EXPECT_EQ(adsThatPay(), 3);
  Reopen(300);
  EXPECT_EQ(adsThatPay(), 0);

  setenv("BEDSIDE_INFO_HOST", "http://127.0.0.1:1", 1);
  // By now 600 seconds have passed in two parts, but the time can't be looked up, so the wait has
  // to stand. With the clock back, the next start pays at once.
  Reopen(300);
  EXPECT_EQ(adsThatPay(), 0) << "with no clock it cannot be known to have passed";
  EXPECT_LE(The<LocalUpgradePanel>().m_UiWatchAdTextTimer->GetTimeLeft(), 600);
  unsetenv("BEDSIDE_INFO_HOST");
  Reopen();
  EXPECT_EQ(adsThatPay(), 3);
}

TEST_F(LocalUpgradesTest, TheCheckRefusesStationsThatWouldStallALevel) {
  Play(kFloor);
  for (const auto& [right, wrong, rule] : {std::tuple{"workers: [ann]", "workers: [ann, bob]", "lists only workers"},
                                           {"at: [-4, 5]", "at: [-7, -3]", "opens in its own level"},
                                           {"level: 2", "level: 1", "exactly one upgrade station"}}) {
    // Each row swaps one piece of a sound floor: the first station lists a worker hired in the
    // second level, the second station moves into the room that is open from the start, or both
    // stations claim the first level. The piece must occur in the floor's text, as replace throws
    // when find comes back empty-handed.
    std::string floor = kFloor;
    floor.replace(floor.find(right), std::string(right).size(), wrong);
    Restart();
    const std::vector<std::string> breaches = CheckFloor(ContentNode::Parse(floor));
    EXPECT_TRUE(std::ranges::any_of(breaches, [&](const auto& each) { return each.find(rule) != each.npos; })) << rule;
  }
}

}  // namespace
}  // namespace bedside
