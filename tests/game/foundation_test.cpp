/*
 * Plays small floors described as text and checks what must outlast restarts, scene changes and
 * pauses: money, settings, upgrade levels and config lists. The FoundationTest cases share
 * GameTest's state: saved_before seeds the store and game_config the settings, so both are filled
 * in before Play or before a restart that is to pick them up. A case then acts through the
 * singletons, lets frames pass with Step or Run, restarts, and reads the wallet, the controllers
 * or the raw Preferences text. The plain TEST cases at the end start no game and check config
 * lists, save keys and number formatting directly.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "engine/graphics/quality.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sounds.h"
#include "game/currency/currency_flight.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_quality.h"
#include "game/foundation/helper.h"
#include "game/foundation/scene_loader.h"
#include "game/foundation/upgrade_controller.h"
#include "game/foundation/worker_contracts.h"
#include "game/saving/persistent_data.h"
#include "game/saving/saving_system.h"
#include "support/game_test.h"

namespace bedside {
namespace {

using ::testing::HasSubstr;
using Scope = UpgradeController::Scope;

// This Play hides GameTest::Play, so a test that needs a floor of its own has to call
// GameTest::Play by its full name. FlyBills goes through CashUISpawner::Instance(), so call it
// after Play.
struct FoundationTest : GameTest {
  void Play() { GameTest::Play("floor: 1"); }
  static void FlyBills(int count, int value) {
    for (int i = 0; i < count; ++i) CashUISpawner::Instance()->SpawnCurrency(nullptr, value);
  }
};

// The ten bills of 12 make 120, and the balance is read before the drop and again after it. The
// raw store text is compared too, which pins the format: amounts and switches are written as
// strings, such as "120" and "False", so a change of format fails here even if the game could
// still read its own new saves.
TEST_F(FoundationTest, TheWalletAndTheSettingsSurviveAKill) {
  Play();
  FlyBills(10, 12);
  Wallet().AddGem(3);
  ASSERT_TRUE(TapButton("Settings"));
  Run(1);
  EXPECT_FALSE(TapButton("Settings")) << "the panel covers the HUD";
  ASSERT_TRUE(TapButton("Music"));
  ASSERT_TRUE(TapButton("Close"));
  EXPECT_EQ(Wallet().ReturnMoney(), 120);

  DropAndRestart();
  EXPECT_EQ(Preferences::GetString("SaveProgression"),
            R"({"SaveProgression":{"MoneyCount":"120","TicketCount":"0","GemCount":"3"}})");
  EXPECT_EQ(Preferences::GetString("Version"), R"({"Version":{"Version":")" + settings.version + "\"}}");
  EXPECT_THAT(Preferences::GetString("GameManager"), HasSubstr(R"("IsSoundOn":"True","IsMusicOn":"False")"));
  EXPECT_EQ(Wallet().ReturnMoney(), 120);
  EXPECT_FALSE(GameManager::m_IsMusicOn);
}

TEST_F(FoundationTest, APanelMufflesTheFloorAndAReloadUnderItLeavesNothingBehind) {
  Play();
  Wallet().AddGem(3);
  // Held by reference, so each Value() below reads the live filter, before, during and after the
  // panel and again after the scene has been reloaded.
  const Glide& cutOff = bedside::The::Sounds->mixer.behindPanels.low_pass;
  EXPECT_EQ(cutOff.Value(), kOpenFilter);
  ASSERT_TRUE(TapButton("Settings"));
  Run(1.5);
  EXPECT_EQ(cutOff.Value(), 1200);

  // This reference turns false once its object is gone, which proves that the reload replaced the
  // manager rather than keeping it. The reload routine is started on AudioManager because the
  // GameManager does not live through it.
  const Ref<GameManager> before = GameManager::Instance();
  AudioManager::Instance->StartRoutine(SavingSystem::ReloadScene());
  Run(5);
  EXPECT_FALSE(before);
  EXPECT_EQ(cutOff.Value(), kOpenFilter);
  EXPECT_EQ(Wallet().ReturnGem(), 3);
  EXPECT_TRUE(TapButton("Settings"));
}

// The balance carries over from one interruption to the next, so both kinds of error show in the
// total. After the first five bills of 10, a lost bill would leave 40 and a second payment of all
// five would give 100, where 50 is expected.
TEST_F(FoundationTest, CoinsInFlightAreNeitherLostNorPaidTwice) {
  Play();
  FlyBills(5, 10);
  Restart();
  EXPECT_EQ(Wallet().ReturnMoney(), 50) << "quit";

  FlyBills(5, 10);
  // No time is run between opening the floor and reading the wallet, so bills in flight have to be
  // settled by the change of scene itself and not by landing later.
  App().scenes.Open("1_Floor");
  EXPECT_EQ(Wallet().ReturnMoney(), 100) << "change of floor";

  FlyBills(5, 10);
  // Pausing must not pay for bills that still land after the pause. If it did, the two seconds
  // that follow would bring the total to 200 instead of 150.
  App().SetPaused(true);
  App().SetPaused(false);
  Run(2);
  EXPECT_EQ(Wallet().ReturnMoney(), 150) << "pause";

  // Bills beyond the emitter's capacity must still be paid, though they cannot all be drawn: 150 +
  // 10,020 = 10,170.
  FlyBills(10'020, 1);
  Run(2);
  EXPECT_EQ(Wallet().ReturnMoney(), 10'170) << "more than the emitter holds";
}

TEST_F(FoundationTest, ARewardIsSpendableOnceItsCoinsHaveLandedOrIfItHasNone) {
  Play();
  Wallet().AddMoneyInstantSave(100);
  // Bills of negative value hold back money that has already been added: 20 times -5 takes the 100
  // down to 0 by the next step, and the full 100 is back within two seconds, as the bills land.
  FlyBills(20, -5);
  Step();
  EXPECT_EQ(Wallet().ReturnMoney(), 0);
  EXPECT_TRUE(RunUntil([] { return Wallet().ReturnMoney() == 100; }, 2));

  Run(1);
  // With no bills flying nothing is held back, so the 3 can be spent after a single step.
  Wallet().AddMoneyInstantSave(3);
  Step();
  EXPECT_EQ(Wallet().ReturnMoney(), 103);
  // The wallet already holds 103, so this sum exceeds an int. The balance has to stop at the
  // maximum instead of wrapping round to a negative number.
  Wallet().AddMoney(std::numeric_limits<int>::max());
  EXPECT_EQ(Wallet().ReturnMoney(), std::numeric_limits<int>::max());
}

TEST_F(FoundationTest, BadStoredValuesCostOnlyThemselves) {
  // Each record is bad in its own way: a scene that is no floor, text that is not JSON, a count
  // that is not a number, a negative count, an unknown card and a level far too high. The good
  // value among them, 250 money, must still be read, and the bad ones fall back to their defaults.
  saved_before = {
      {"Last Scene Played", "Loading"},
      {"GameManager", "{{{"},
      {"SaveProgression", R"({"SaveProgression":{"MoneyCount":"250","TicketCount":"many","GemCount":"-4"}})"},
      {"UpgradeController", R"({"UpgradeController":{"gone":"2","doctor_capacity":"9999"}})"},
  };
  Play();
  EXPECT_EQ(App().scenes.CurrentName(), "1_Floor");
  EXPECT_EQ(GameManager::Instance()->m_HowMuchObjectUnlocked, 1);
  EXPECT_EQ(Wallet().ReturnMoney(), 250);
  EXPECT_EQ(Wallet().ReturnTicket() + Wallet().ReturnGem(), 0);

  // An upgrade beyond its maximum counts as at it, and is never drawn.
  UpgradeController& upgrades = *UpgradeController::Instance();
  // Relies on the first GLOBAL card being doctor_capacity, the one saved above at level 9999.
  const auto* capacity = upgrades.GetUpgradeInfos(Scope::GLOBAL)[0];
  EXPECT_EQ(capacity->AppliedValue(), capacity->upgradeData.GetAppliedValueForLevel(capacity->upgradeData.maxLevel));
  EXPECT_TRUE(capacity->IsMaxLevel());
}

TEST_F(FoundationTest, TheDrawOffersTheLowestLevelsAndRemembersThePick) {
  game_config = R"("SeparateWorkersAndPlayerUpgrades":1)";
  Play();
  GameManager::Instance()->m_HowMuchObjectUnlocked = 500;
  std::set<std::string> picked;
  const size_t count = UpgradeController::Instance()->GetUpgradeInfos(Scope::GLOBAL).size();
  // One card is taken from each draw and raised at once, so it is no longer among the lowest. As
  // many draws as there are cards must therefore pick each card exactly once; a single repeat
  // would leave the set one short of count.
  for (size_t draw = 0; draw < count; ++draw) {
    const std::string label = UpgradeController::Instance()->GetRandomUpgrades()[0]->upgradeData.upgradeLabel;
    UpgradeController::Instance()->IncreaseUpgradeLevel(label, true);
    picked.insert(label);
  }
  EXPECT_EQ(picked.size(), count);
  Step();
  DropAndRestart();
  for (const auto* info : UpgradeController::Instance()->GetUpgradeInfos(Scope::GLOBAL))
    EXPECT_EQ(info->upgradeLevel, 1);
  // With SeparateWorkersAndPlayerUpgrades at 1 the nurse has no cards in the controller, so the
  // scope is empty rather than filled with cards at level 0.
  EXPECT_TRUE(UpgradeController::Instance()->GetUpgradeInfos(Scope::NURSE).empty());
}

TEST_F(FoundationTest, EachFloorDrawsOnlyTheCardsOfWhatItHasAndKeepsTheLevelsOfTheRest) {
  // A floor with a pill machine and a cleaner not yet hired, where pills are for sale; cards of the other floors
  // have levels saved.
  saved_before["UpgradeController"] = R"({"UpgradeController":{"syrup_value":"3","xray_doctor_work_speed":"2"}})";
  GameTest::Play(R"(
floor: 1
rooms:
  - {id: hall, area: [-8, 0, 8, 12], tiles: mint}
medicines: {unlocked: [Pill], simple: [Pill]}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, 3], facing: north}
  - {id: pills, prefab: pill_machine, at: [-3, 9]}
  - {id: bin, prefab: bin, at: [5, 2]}
  - {id: cleaner, prefab: cleaner, at: [4, 5], bin: bin}
)");
  // Gives -1 when the scope does not list the card, which keeps a missing card apart from one that
  // is listed at level 0.
  const auto level = [](Scope scope, const std::string& label) {
    for (const auto* info : UpgradeController::Instance()->GetUpgradeInfos(scope)) {
      if (info->upgradeData.upgradeLabel == label) return info->upgradeLevel;
    }
    return -1;
  };
  // Raising one card causes the upgrade record to be saved again. The levels of syrup_value and
  // xray_doctor_work_speed must come through that, although this floor has neither a syrup machine
  // nor an X-ray doctor.
  UpgradeController::Instance()->IncreaseUpgradeLevel("pill_value", true);
  Step();
  DropAndRestart();
  EXPECT_EQ(level(Scope::MEDICINE, "pill_value"), 1);
  EXPECT_EQ(level(Scope::MEDICINE, "syrup_value"), 3);
  EXPECT_EQ(level(Scope::XRAY_DOCTOR, "xray_doctor_work_speed"), 2);

  // Every card drawn is taken, so that the draws go round all that there is; once the floor's own cards are done, the
  // doctor's fill in, and no card is drawn twice.
  GameManager::Instance()->m_HowMuchObjectUnlocked = 500;
  UpgradeController& upgrades = *UpgradeController::Instance();
  // Makes 12 draws of 3 cards, 36 raises in all, and returns the labels seen. The set built from
  // the card pointers has size 3 only if no card appears twice in one draw.
  const auto drawn = [&] {
    std::set<std::string> labels;
    for (int draw = 0; draw < 12; ++draw) {
      const UpgradeController::Cards cards = upgrades.GetRandomUpgrades();
      EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), 3u) << "draw " << draw;
      for (const auto* card : cards) {
        labels.insert(card->upgradeData.upgradeLabel);
        upgrades.IncreaseUpgradeLevel(card->upgradeData.upgradeLabel, false);
      }
    }
    return labels;
  };
  // The cleaner's cards are left out on purpose: he stands on the floor but is not hired yet, so
  // drawing one of them would break the equality below.
  std::set<std::string> expected;
  for (const auto* card : upgrades.GetUpgradeInfos(Scope::GLOBAL)) expected.insert(card->upgradeData.upgradeLabel);
  expected.insert({"pill_value", "pill_machine_speed"});
  EXPECT_EQ(drawn(), expected);

  // Hired, the cleaner's cards join the draw; the pill cards are at their last level by now.
  The<IWorkerStats>("cleaner").Upgrade();
  Run(1);
  std::set<std::string> cleaners;
  for (const auto* card : upgrades.GetUpgradeInfos(Scope::CLEANER)) cleaners.insert(card->upgradeData.upgradeLabel);
  expected.insert(cleaners.begin(), cleaners.end());
  const std::set<std::string> then = drawn();
  // Equality would be wrong here, since the pill cards no longer come up. Instead the new draws
  // must stay within the expected labels and must contain all the cleaner's. std::ranges::includes
  // needs sorted ranges, which std::set provides.
  EXPECT_TRUE(std::ranges::includes(expected, then));
  EXPECT_TRUE(std::ranges::includes(then, cleaners));
}

TEST_F(FoundationTest, SwitchingStationsOnAndOffKeepsEveryCard) {
  Play();
  GameManager::Instance()->m_HowMuchObjectUnlocked = 500;
  // The labels are copied into strings, so they stay valid across the two restarts below.
  const std::string doctors =
      UpgradeController::Instance()->GetUpgradeInfos(Scope::GLOBAL).front()->upgradeData.upgradeLabel;
  const std::string nurses =
      UpgradeController::Instance()->GetUpgradeInfos(Scope::NURSE).front()->upgradeData.upgradeLabel;
  const auto level = [](Scope scope, const std::string& label) {
    for (const auto* info : UpgradeController::Instance()->GetUpgradeInfos(scope)) {
      if (info->upgradeData.upgradeLabel == label) return info->upgradeLevel;
    }
    return -1;
  };
  UpgradeController::Instance()->IncreaseUpgradeLevel(nurses, true);
  UpgradeController::Instance()->IncreaseUpgradeLevel(doctors, true);
  Step();

  // The doctor's cards are still his while workers are upgraded at stations, and drawing another saves them all.
  game_config = R"("SeparateWorkersAndPlayerUpgrades":1)";
  DropAndRestart();
  EXPECT_EQ(level(Scope::GLOBAL, doctors), 1);
  EXPECT_EQ(level(Scope::NURSE, nurses), -1);
  UpgradeController::Instance()->IncreaseUpgradeLevel(doctors, true);
  Step();

  // The nurse's level was out of sight while the doctor's card went from 1 to 2 and was saved.
  // Finding it still at 1 shows that saving keeps the levels of cards the controller does not list
  // at the time.
  game_config = R"("SeparateWorkersAndPlayerUpgrades":0)";
  DropAndRestart();
  EXPECT_EQ(level(Scope::GLOBAL, doctors), 2);
  EXPECT_EQ(level(Scope::NURSE, nurses), 1);
}

TEST_F(FoundationTest, AListThatDoesNotParseKeepsTheBuiltInValues) {
  // The first list parses and replaces the built-in one entirely; the second breaks off at "x" and
  // is dropped as a whole.
  game_config = R"("Floor1AdBannerActivationList":"{101:0}","Floor1Level2LocalUpgradePriceList":"{101:x")";
  Play();
  using List = std::map<int, int>;
  EXPECT_EQ(ReadConfigList<List>(AdBannerActivationList(1)), (List{{101, 0}}));
  // A missing id would read as 0 through operator[], so 350 shows that the built-in list is in
  // place.
  EXPECT_EQ(ReadConfigList<List>(LocalUpgradePriceList(1, 2))[106], 350);
  EXPECT_EQ(Config().RatePopUpAtLevel, 12);
}

TEST(GameConfigDefaults, EachFloorsListsAreReadUnderTheirOwnNames) {
  // Pairs the name a list has in the config text with the accessor that should reach it. The names
  // are matched letter for letter, so one that is respelt here or in the config is no longer
  // found.
  const std::pair<std::string, ConfigList> keys[] = {
      {"Floor1ProgressionPriceList", ProgressionPriceList(1)},
      {"Floor4ProgressionPriceList", ProgressionPriceList(4)},
      {"Floor2AdBannerActivationList", AdBannerActivationList(2)},
      {"Floor1Level1LocalUpgradePriceList", LocalUpgradePriceList(1, 1)},
      {"Floor3Level5LocalUpgradePriceList", LocalUpgradePriceList(3, 5)},
      {"EmergencyCallEventMilestonesFloor4", EmergencyCallMilestoneList(4)},
      {"EmergencyCallCashBagMultiplaiersFloor2", EmergencyCallMultiplierList(2)},
      {"EmergencyCallCashMaxSumFloor3", EmergencyCallMaxCashList(3)},
  };
  const Json written = ToJson(BuiltInConfig());
  std::string text = "{";
  for (const auto& [name, list] : keys) {
    SCOPED_TRACE(name);
    ASSERT_NE(written.Find(name), nullptr);
    EXPECT_EQ(written.Find(name)->AsText(), list(BuiltInConfig()));
    // Builds a config in which each list's value is its own name. When it is read back, an
    // accessor wired to the wrong list returns another name or a built-in list, so mix-ups between
    // floors or levels show up.
    text += (text.size() > 1 ? ",\"" : "\"") + name + R"(":")" + name + "\"";
  }
  // 4 floors of 10 lists, beside the values that all floors share.
  EXPECT_EQ(std::ssize(written.Members()), 40 + std::ssize(ToJson(SharedConfig()).Members()));
  const auto read = FromJsonText<GameConfig>(text + "}");
  for (const auto& [name, list] : keys) EXPECT_EQ(list(read), name);
  // This list is not in the text, so it must keep its built-in value.
  EXPECT_EQ(LocalUpgradePriceList(3, 4)(read), LocalUpgradePriceList(3, 4)(BuiltInConfig()));
  EXPECT_THROW(ProgressionPriceList(ConfiguredFloors() + 1), std::out_of_range);
  EXPECT_THROW(LocalUpgradePriceList(1, kLevelsPerFloor + 1), std::out_of_range);
}

TEST(GameConfigDefaults, EachFloorsPriceListHasItsShape) {
  // Expected figures for one floor's price table. The ids of openingFree zones from the start cost
  // 0, and next holds the prices that follow: floor 1 has 1001 to 1009 free and asks 30 for 1010.
  struct Shape {
    int floor, entries, free, openingFree, highest;
    bool neverCheaper;  ///< Of the prices above 0, from one id to the next.
    std::vector<std::pair<int, int>> next;
  };
  const Shape shapes[] = {
      {1, 133, 64, 9, 1100, false, {{1010, 30}, {1011, 30}, {1012, 30}, {1013, 25}}},
      {2, 152, 63, 9, 5100, false, {{2010, 150}, {2013, 0}, {2014, 150}, {2015, 70}}},
      {3, 179, 68, 5, 6200, true, {{3006, 500}, {3007, 0}, {3008, 0}, {3009, 550}, {3010, 600}}},
      {4, 252, 97, 4, 8700, true, {{4005, 1000}, {4006, 0}, {4007, 0}, {4008, 1050}, {4009, 1100}}},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.floor);
    const auto prices = FromJsonText<std::map<int, int>>(ProgressionPriceList(shape.floor)(BuiltInConfig()));
    const int base = shape.floor * 1000;
    // Together with the first and last id this rules out gaps: floor 1 has 133 distinct ids
    // running from 1001 to 1133, so each number between is present.
    ASSERT_EQ(std::ssize(prices), shape.entries);
    EXPECT_EQ(prices.begin()->first, base + 1);
    EXPECT_EQ(prices.rbegin()->first, base + shape.entries);
    EXPECT_EQ(std::ranges::count(prices | std::views::values, 0), shape.free);
    EXPECT_EQ(prices.rbegin()->second, shape.highest);
    EXPECT_EQ(std::ranges::max(prices | std::views::values), shape.highest);
    for (int id = base + 1; id <= base + shape.openingFree; ++id) EXPECT_EQ(prices.at(id), 0) << id;
    for (const auto& [id, price] : shape.next) EXPECT_EQ(prices.at(id), price) << id;
    int last = 0;
    for (const auto& [id, price] : prices) {
      // Free zones are skipped without resetting last, so a price is compared with the last one
      // above 0: on floor 3, 3009 at 550 is held against 3006 at 500.
      if (price == 0) continue;
      if (shape.neverCheaper) {
        EXPECT_GE(price, last) << id;
      }
      last = price;
    }
  }
}

TEST_F(FoundationTest, QualityFollowsTheDeviceUnlessOverridden) {
  Play();
  // The first device gets level 1. The others fall to 0 through a smaller first number, a smaller
  // second number with an empty graphics name, or a particular graphics name on otherwise equal
  // hardware.
  const std::pair<DeviceHardware, int> cases[] = {{{4096, 2048, "Other"}, 1},
                                                  {{3076, 2048, "Other"}, 0},
                                                  {{4096, 1024, ""}, 0},
                                                  {{4096, 2048, "Adreno (TM) 308"}, 0}};
  for (const auto& [device, level] : cases) {
    ProvideService<DeviceHardware>(std::make_shared<DeviceHardware>(device));
    EXPECT_EQ(GameQuality::GetQualitySettingsIndexForDevice(), level)
        << device.system_memory_mb << device.graphics_name;
  }
  // An override below the range is accepted and ends up as the lowest level after the restart. The
  // store's list of keys names itself as well as the new key.
  GameQuality::SaveQualityOverrideIndex(-7);
  EXPECT_EQ(Preferences::GetString("STORED_KEYS"), R"(["QUALITY_SETTINGS","STORED_KEYS"])");
  Restart();
  EXPECT_EQ(Quality::Level(), Quality::kLow);
}

// What the built-in unlock prices promise of each floor's table: its length, its free entries, how it opens, and its
// dearest zone, which is the last. The floors' own checks hold each table to its list entry for entry.
TEST(SaveKeys, OnlyKeysOfTheGamesOwnShapeAreTakenFromADamagedStore) {
  // A floor key needs a number without a leading zero, the whole "_Floor/" and a non-empty part
  // after each slash. So "12_Floor/teach take Ointment_Ingridient_1" passes, while "04_Floor/buy
  // sofa" and "1_Floor/bed_1/" do not. Control characters, a leading space and the empty key are
  // refused too.
  const std::pair<const char*, bool> keys[] = {
      {"Last Scene Played", true},
      {"CpaEventsService.AdImpressionsInt", true},
      {"4_Floor/buy hall_plant", true},
      {"12_Floor/teach take Ointment_Ingridient_1", true},
      {"rchare\":\"True\",\"MoneyPa", false},  // A piece of a record.
      {"4_Floor/", false},                     // Cut short.
      {"_Floor/buy sofa", false},
      {"04_Floor/buy sofa", false},
      {"4_Flo/buy sofa", false},
      {"1_Floor/bed_1/Money pile", true},
      {"1_Floor/bed_1/", false},
      {"sofa\x01", false},
      {" GameManager", false},
      {"", false},
  };
  for (const auto& [key, ours] : keys) EXPECT_EQ(IsKeyTheGameWrites(key), ours) << key;
}

TEST(Helper, ShortNumbers) {
  // Negative values show as 0, and one decimal is kept unless it is zero. The unit is chosen
  // before rounding, so 999,999 becomes 1000K and not 1M.
  const std::pair<int, const char*> cases[] = {{-5, "0"},         {999, "999"},       {1000, "1K"},
                                               {12'345, "12.3K"}, {999'999, "1000K"}, {2'147'483'647, "2.1B"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Helper::FormatNumber(value), text);
}

}  // namespace
}  // namespace bedside
