/*
 * Plays a two-room floor and checks what the player is paid: cash from the reward bag, the cash
 * and key of a finished floor level, and the cards of the upgrade draw. PlayAt puts an unlock
 * counter into the save and starts the floor, helpers tap buttons and sit through ads, and the
 * tests then read the wallet, the key or the upgrade levels. Several tests restart the game in
 * between, since a reward must be neither lost nor paid twice.
 */
#include "engine/core/content_path.h"
#include "engine/data/content.h"
#include "engine/model/model_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/currency/wallet.h"
#include "game/economy/card_draw.h"
#include "game/economy/cash_bag.h"
#include "game/economy/grant.h"
#include "game/economy/reward_manager.h"
#include "game/economy/upgrade_card.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/scene_loader.h"
#include "game/foundation/upgrade_taker.h"
#include "game/player/player_controller.h"
#include "game/progression/key.h"
#include "game/progression/level_up_panel.h"
#include "game/progression/player_level.h"
#include "standins/stand_ins.h"
#include "support/game_test.h"

namespace bedside {
namespace {

// The plant costs nothing, so the doctor can buy it with an empty wallet. It is the only purchase
// of the first level, so walking onto its zone finishes that level and brings the key.
constexpr const char* kFloor = R"(
floor: 1
rooms:
  - {id: hall, area: [-9, -8, 9, 0], tiles: sky}
  - {id: ward, area: [-9, 0, 9, 8], tiles: mint, locked: true}
doorways:
  - {at: [0, 0], width: 2}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -4]}
  - {id: bag, prefab: cash_bag, at: [-4, -4]}
  - {id: plant, prefab: prop, at: [7, -4], model: plant}
  - {id: sofa, prefab: prop, at: [6, 4], model: sofa}
levels:
  - entries: [{offer: bag}, {buy: plant, price: 0, at: [4, -4]}]
    key: {opens: ward, door: [0, 0]}
  - entries: [{buy: sofa, price: 30}]
)";
// These must match kFloor: the bag stands at [-4, -4] and the plant is sold at [4, -4].
constexpr Vec3 kBag{-4, 0, -4}, kLastZone{4, 0, -4};
constexpr int kSmallestBag = 100;

struct RewardsTest : GameTest {
  // The counter has to be in the save before Play, which starts the game from it.
  void PlayAt(int unlockCounter) {
    saved_before["GameManager"] =
        R"({"GameManager":{"IsFirstPlay":"False","HowMuchObjectUnlocked":")" + std::to_string(unlockCounter) + "\"}}";
    Play(kFloor);
    Run(2);
  }
  static int Cash() { return Wallet().Owned(ParticleType::CASH); }
  static bool AdIsShowing() { return Service<StandIns>()->mediation.IsShowing(); }
  bool CanMove() const { return The<ui::Joystick>().IsEnabled() && The<PlayerController>().IsMovementEnabled(); }
  bool DrawIsOpen() const { return The<GambleController>().gambleBlock->IsActive(); }
  bool LevelUpIsOpen() const { return The<LevelUpPanel>().m_LevelUpPopUp->IsActive(); }
  // Adds up the levels of all cards, because the draw is random: a test knows how many levels were
  // given but not to which card.
  int UpgradeLevels() const {
    int sum = 0;
    const SaveState levels = The<UpgradeController>().CaptureState();
    for (const auto& [label, level] : levels.Entries()) sum += std::stoi(level);
    return sum;
  }

  // A failed ASSERT leaves only this helper, so the calling test is marked as failed but goes on.
  void TapWhenSettled(const std::string& button) {
    Run(5);
    ASSERT_TRUE(TapButton(button)) << button;
  }
  void WatchAd() {
    TapWhenSettled("Watch");
    // Without this wait the next one would end at once, as no ad is showing yet.
    ASSERT_TRUE(RunUntil(AdIsShowing, 1));
    ASSERT_TRUE(RunUntil([] { return !AdIsShowing(); }));
    Run(0.5);
  }
};

TEST(OfferRoundingTest, RoundsUpToFiveHundred) {
  for (const auto& [amount, rounded] : {std::pair{0, 0}, {1, 500}, {1000, 1000}, {1001, 1500}, {12501, 13000}}) {
    EXPECT_EQ(RoundOffer(amount), rounded);
  }
}

TEST_F(RewardsTest, TheBagFollowsPricesAsConfiguredAndNeverFalls) {
  struct Case {
    const char* config;
    std::vector<int> costs;
    int bag;
  };
  // The save carries over from case to case, so their order counts. A cost of 300 at 0.5 gives
  // 150, yet the bag stays at the 250 reached in the case before. In the last case 8000 and 9000
  // are both held to 5000.
  const Case cases[] = {
      {"", {30}, kSmallestBag},
      {R"("VideoBagRewardCostMultiplaier":0.5)", {250}, 125},
      {R"("VideoBagRewardCostMultiplaier":1)", {250, 200}, 250},
      {R"("VideoBagRewardCostMultiplaier":0.5)", {300}, 250},
      {R"("ActivateLowerVideoBadCost":1,"LowerVideoBagCostProcent":"{1:80}")", {1100}, 1000},
      {R"("VideoBagMaximumCost":5000,"VideoBagMaximumCostActivationIndex":47)", {8000, 9000}, 5000},
  };
  for (const Case& test : cases) {
    game_config = test.config;
    PlayAt(47);
    for (const int cost : test.costs) The<RewardManager>().UpdateRewardBagCost(cost);
    Step();
    EXPECT_EQ(The<RewardManager>().ReturnMoneyReward(), test.bag) << test.config;
    EXPECT_EQ(The<RewardLabel>().m_Text->text, "+" + std::to_string(test.bag));
  }
}

TEST_F(RewardsTest, TheWorldBagTakesATicketOrAWholeAdAndComesBack) {
  PlayAt(2);
  Wallet().AddTicket(1);
  // The doctor is not at the bag yet, so there must be no button to tap.
  EXPECT_FALSE(TapButton("Ticket"));
  WalkTo(kBag);
  TapWhenSettled("Ticket");
  // Asks a second time with no ticket left; the cash must stay at one bag and the tickets at 0,
  // not -1.
  The<RewardLabel>().GiveRewardBagUseTicked();
  EXPECT_EQ(Cash(), kSmallestBag);
  EXPECT_EQ(Wallet().ReturnTicket(), 0);
  Run(55);
  EXPECT_FALSE(The<Reward>().IsRewardSpawned());

  Run(5);
  TapWhenSettled("Watch");
  Run(1);
  // Closing the ad after about a second must pay nothing, and the bag must still be there for the
  // full ad that follows.
  ASSERT_TRUE(TapButton("Close"));
  Run(1);
  EXPECT_EQ(Cash(), kSmallestBag);
  WatchAd();
  // Restarting right after the ad shows that the payment was already saved.
  DropAndRestart();
  EXPECT_EQ(Cash(), 2 * kSmallestBag);
}

TEST_F(RewardsTest, AnAdThatOutlivesItsFloorGrantsNothing) {
  PlayAt(2);
  WalkTo(kBag);
  TapWhenSettled("Watch");
  ASSERT_TRUE(RunUntil(AdIsShowing, 1));
  // Opens the floor again while the ad is on screen, so whatever asked for the ad has been
  // replaced by the time it ends.
  App().scenes.Open(FloorSceneName(1));
  Run(5);
  EXPECT_EQ(Cash(), 0);
}

TEST_F(RewardsTest, TheHudButtonReplacesTheBagFromTheTwelfthUnlock) {
  game_config = R"("ActivateUIRewardButton":1)";
  PlayAt(11);
  EXPECT_FALSE(FixtureNamed("bag").IsActive());
  // Tries the button on every frame for 12 seconds, so even a brief appearance would fail the
  // test.
  EXPECT_FALSE(RunUntil([&] { return TapButton("Watch"); }, 12));
  ++The<GameManager>().m_HowMuchObjectUnlocked;
  Run(7);
  WatchAd();
  EXPECT_EQ(Cash(), kSmallestBag);
  EXPECT_FALSE(TapButton("Watch"));
}

TEST_F(RewardsTest, ALevelUpAndADrawAtOnceTakeTurnsAndLeaveTheDoctorFreeWithHisKey) {
  PlayAt(6);
  // Stops on arrival or as soon as a panel takes control away, since from then on the doctor could
  // not finish the walk.
  ASSERT_TRUE(RunUntil([&] { return thumb.WalkTo(Doctor(), kLastZone) || !CanMove(); }));
  thumb.Lift();
  for (int panel = 0; panel < 2; ++panel) {
    Run(5);
    // Exactly one panel may be open: this fails if both are, and also if neither is.
    ASSERT_NE(DrawIsOpen(), LevelUpIsOpen());
    EXPECT_FALSE(CanMove());
    if (DrawIsOpen()) TapWhenSettled("Card");
    TapWhenSettled(DrawIsOpen() ? "Close" : "Collect");
  }
  Run(1.1);
  EXPECT_TRUE(CanMove());
  EXPECT_TRUE(The<Key>().IsKeyActivate());
  EXPECT_EQ(Cash(), kSmallestBag);
  EXPECT_EQ(UpgradeLevels(), 1);
  DropAndRestart();
  Run(3);
  EXPECT_EQ(The<PlayerLevelManager>().Level(), 2);
  EXPECT_FALSE(DrawIsOpen() || LevelUpIsOpen());
}

/// Each moment, in seconds after the last zone is bought, is a test of its own since it needs a fresh install.
struct KillDuringLevelUpTest : RewardsTest, testing::WithParamInterface<double> {};

TEST_P(KillDuringLevelUpTest, KeepsTheKeyAndPaysOnce) {
  PlayAt(2);
  // The comma makes the doctor walk on every frame, while only the counter decides when to stop.
  // The kill is timed from that moment.
  ASSERT_TRUE(
      RunUntil([&] { return thumb.WalkTo(Doctor(), kLastZone), The<GameManager>().m_HowMuchObjectUnlocked > 2; }));
  thumb.Lift();
  // Taps whenever it can but always returns false, so RunUntil uses up its whole time and
  // EXPECT_FALSE is the normal outcome.
  const auto collect = [&] { return (void)TapButton("Collect"), false; };
  EXPECT_FALSE(RunUntil(collect, GetParam()));
  DropAndRestart();
  // If the reward was collected before the kill, this second round must not pay again; if not, it
  // must pay now. Either way the cash ends at 100.
  EXPECT_FALSE(RunUntil(collect, 8));
  EXPECT_TRUE(The<Key>().IsKeyActivate());
  EXPECT_EQ(Cash(), kSmallestBag);
  EXPECT_TRUE(CanMove());
}

TEST_P(KillDuringLevelUpTest, KeepsTheFreeCardAndGivesItOnce) {
  PlayAt(6);  // The next unlock is a player level.
  ASSERT_TRUE(
      RunUntil([&] { return thumb.WalkTo(Doctor(), kLastZone), The<GameManager>().m_HowMuchObjectUnlocked > 6; }));
  thumb.Lift();
  const auto answer = [&] { return (void)(TapButton("Card") || TapButton("Close") || TapButton("Collect")), false; };
  // The second session leaves time to answer both panels, and the third would show a card or cash
  // given again.
  for (const double seconds : {GetParam(), 15., 5.}) {
    EXPECT_FALSE(RunUntil(answer, seconds));
    DropAndRestart();
  }
  EXPECT_EQ(UpgradeLevels(), 1);
  EXPECT_EQ(Cash(), kSmallestBag);
}

INSTANTIATE_TEST_SUITE_P(Moments, KillDuringLevelUpTest, testing::Values(0, 1.5, 3.3, 6));

TEST_F(RewardsTest, CollectAndTheAdCannotBothPay) {
  PlayAt(2);
  The<LevelUpPanel>().ShowPopup(0);
  TapWhenSettled("Watch");
  // Collects while the ad is still running. One plain reward of 100 must be all that arrives, even
  // after the ad has ended.
  The<LevelUpPanel>().ContinueButton();
  Run(5);
  EXPECT_EQ(Cash(), kSmallestBag);

  The<LevelUpPanel>().ShowPopup(1);
  // An ad watched to the end pays double: 100 from before and 200 now make 300.
  WatchAd();
  EXPECT_EQ(Cash(), 3 * kSmallestBag);
  EXPECT_TRUE(CanMove());
}

TEST_F(RewardsTest, OneCardIsFreeAndTheOthersCostAnAdEach) {
  int won = 0;
  for (const auto& [separate, picks] : {std::pair{"1", 2}, {"0", 3}}) {
    game_config = std::string(R"("SeparateWorkersAndPlayerUpgrades":)") + separate;
    PlayAt(7);
    The<GambleController>().ActivateGamblePopUp();
    TapWhenSettled("Card");
    EXPECT_FALSE(TapButton("Card"));
    for (int pick = 1; pick < picks; ++pick) WatchAd();
    EXPECT_FALSE(TapButton("Watch"));
    // Marking cards as collected once more must not raise their levels again.
    for (UpgradeCard* card : The<GambleController>().upgradeItems) card->SetCardCollected();
    TapWhenSettled("Close");
    EXPECT_TRUE(CanMove());
    DropAndRestart();
    // Levels add up over both rounds, so the expected sums are 2 and then 2 + 3 = 5.
    EXPECT_EQ(UpgradeLevels(), won += picks);
  }
}

TEST_F(RewardsTest, TheLevelIsWorkedOutFromTheUnlockCounterAndStopsAtTheTablesEnd) {
  PlayAt(1);
  PlayerLevelManager& player = The<PlayerLevelManager>();
  player.m_ExpPerLevelList = {{{10, 20}}, {{30}}};
  // The rows fit 5 points per unlock, counted from 1. Counter 4 gives 15 points: 10 complete the
  // first level and 5 of the next 20 fill the bar to 0.25. Counter 7 gives 30, exactly level 3
  // with an empty bar. Three entries allow four levels, so 500 stops at 4 with a full bar.
  for (const auto& [counter, level, fill] : {std::tuple{1, 1, 0.f}, {4, 2, 0.25f}, {7, 3, 0.f}, {500, 4, 1.f}}) {
    The<GameManager>().m_HowMuchObjectUnlocked = counter;
    player.OnFirstFrame();
    EXPECT_EQ(player.m_PlayerLevelProgressionBar->m_LevelText->text, "LVL " + std::to_string(level));
    EXPECT_EQ(player.m_PlayerLevelProgressionBar->m_Slider->fill, fill);
  }
  player.IncreasePlayerExp();
  EXPECT_FALSE(DrawIsOpen());
}

/// Stands for floors on which everything is built, hired and on sale.
struct TakesEveryCard final : Component, IUpgradeTaker {
  bool TakesUpgrade(const UpgradesDatabase::UpgradeData&) const override { return true; }
};

TEST_F(RewardsTest, WithAllBuiltEveryLevelOfFourFloorsDrawsThreeDifferentCardsWorthHaving) {
  constexpr int kUnlocksOnFourFloors = 650;
  PlayAt(1);
  Doctor().Add<TakesEveryCard>();
  UpgradeController& upgrades = The<UpgradeController>();
  int& counter = The<GameManager>().m_HowMuchObjectUnlocked;
  for (const auto& tier : The<PlayerLevelManager>().m_ExpPerLevelList) {
    for (const int exp : tier.m_ExpPerLevelList) {
      // Moves the counter on by the unlocks that this level takes, so a failure message tells how
      // far into the game it happened.
      counter += exp / PlayerLevelManager::kExpPerUnlock;
      const UpgradeController::Cards cards = upgrades.GetRandomUpgrades();
      ASSERT_EQ(std::set(cards.begin(), cards.end()).size(), 3u) << "at " << counter;
      for (const auto* card : cards) {
        ASSERT_FALSE(card->IsMaxLevel()) << "at " << counter;
        ASSERT_TRUE(HasModel(card->upgradeData.upgradeIcon));
        // Raising all three cards uses up the supply as fast as a draw can, which makes running
        // out of cards most likely.
        upgrades.IncreaseUpgradeLevel(card->upgradeData.upgradeLabel, false);
      }
    }
  }
  EXPECT_GE(counter, kUnlocksOnFourFloors);
}

TEST_F(RewardsTest, AMedicinesCardStartsFromItsPrice) {
  PlayAt(1);
  const ContentNode prices = ContentNode::Load(ContentPath("tables/patients.yaml"))["prices"];
  for (const auto* card : The<UpgradeController>().GetUpgradeInfos(UpgradeController::Scope::MEDICINE)) {
    // The names are indexed by the enum's value, so both must keep the same order.
    const std::string_view medicine = MedicineTypeNames()[static_cast<size_t>(card->upgradeData.upgradeMedicineType)];
    EXPECT_EQ(card->AppliedValue(), prices[medicine].As<float>()) << medicine;
  }
}

}  // namespace
}  // namespace bedside
