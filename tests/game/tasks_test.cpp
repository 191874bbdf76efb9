/*
 * Runs floor 1 with a short task list of each test's own and checks which task is up, what it
 * counts and what it pays. Open writes the floor, the save and the config before the game starts,
 * so a test sets its extra config first. Deeds are then raised straight through the game's own
 * hooks, and Shown, Progress and Cash are read back. Some tests drop the game and restart it
 * midway to see what the save kept.
 */
#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/currency/wallet.h"
#include "game/emergency/stretcher_triggers.h"
#include "game/foundation/game_manager.h"
#include "game/player/camera_holder.h"
#include "game/player/give_items.h"
#include "game/player/pick_up.h"
#include "game/progression/local_upgrades.h"
#include "game/progression/progression_manager.h"
#include "game/tasks/task.h"
#include "support/game_test.h"

namespace bedside {
namespace {

using enum MedicineType;

class TasksTest : public GameTest {
 protected:
  /// Floor 1 with these tasks in place of its own; each gets its number as its id, and pays 100.
  void Open(const std::vector<std::string>& goals, int unlockCounter = 5) {
    std::string floor = ReadFile(ContentPath("floors/floor_1.yaml")).value();
    // The cut falls at the line break before the section, so everything that follows the floor's
    // own tasks in the file goes with them.
    floor = floor.substr(0, floor.find("\ntasks:")) + "\ntasks:\n";
    for (size_t i = 0; i < goals.size(); ++i) {
      floor += "  - {id: t" + std::to_string(i) + ", text: Task, picture: star, reward: 100, " + goals[i] + "}\n";
    }
    saved_before["GameManager"] =
        R"({"GameManager":{"IsFirstPlay":"False","HowMuchObjectUnlocked":")" + std::to_string(unlockCounter) + "\"}}";
    // Appended without a comma before it, so whatever a test put in game_config must end in one,
    // as kOn does.
    game_config += R"("InterstitialFromLevel":1000,"StartedPackFromLevel":1000)";
    Play(floor);
    Run(2);
  }

  /// The number of the task that is up, or -1.
  int Shown() const {
    // Inactive tasks are searched too, so that the index counts from the first task in the list
    // and not from the one that is up.
    const std::vector<Task*> all = FindAll<Task>(Search::IncludeInactive);
    EXPECT_LE(FindAll<Task>().size(), 1u);
    return Find<Task>() ? static_cast<int>(std::ranges::find(all, Find<Task>()) - all.begin()) : -1;
  }
  int Cash() const { return Wallet().Owned(ParticleType::CASH); }
  static void Give(MedicineType type) { GiveMedicineToPacientAtBad::m_CheckTaskGiveMedicineToPatient(type); }

  static constexpr const char* kOn = R"("ActivateTaskManager":1,)";
  static constexpr const char* kGivePills = "give: [Pill, Andrenaline], count: 3, show: bed_1";
};

TEST_F(TasksTest, NoneShowsUnlessSwitchedOnAndMovedIn) {
  Open({kGivePills}, 4);
  GameManager::Instance()->IncreaseObjectUnlockedCount();
  Run(1);
  EXPECT_EQ(Shown(), -1);

  // The count goes back from 5 to 4, so that the restarted game, now with tasks switched on, is
  // again one short of showing any.
  GameManager::Instance()->m_HowMuchObjectUnlocked = 4;
  GameManager::Instance()->Save();
  Step();
  game_config = kOn + game_config;
  DropAndRestart();
  Give(Pill);
  Run(1);
  EXPECT_EQ(Shown(), -1);
  GameManager::Instance()->IncreaseObjectUnlockedCount();
  Step(2);
  ASSERT_EQ(Shown(), 0);
  // The pill given while the count was still 4 is not credited afterwards.
  EXPECT_EQ(Find<Task>()->Progress(), 0);
}

TEST_F(TasksTest, CountsItsOwnDeedsAcrossKillsAndPaysOnce) {
  game_config = kOn;
  Open({kGivePills, "stock: Pill, count: 1, show: bed_1"});
  const int before = Cash();
  Give(Pill);
  Give(Syrup);
  MedicinePickUp::m_CheckDropIntoTableTask(Pill);
  TreatDiagnozeZonePatient::m_CheckTaskHealPatient(Andrenaline);
  Step();
  DropAndRestart();
  ASSERT_EQ(Shown(), 0);
  // Two of the four deeds count, the Pill and the healing with Andrenaline: Syrup is not in the
  // goal, and a Pill put on a table is a stocking deed.
  EXPECT_EQ(Find<Task>()->Progress(), 2);
  EXPECT_EQ(Cash(), before);

  Give(Pill);
  // One more than the goal needs, 2 + 2 against 3: the surplus must neither pay again nor carry
  // over to the next task.
  Give(Pill);
  Step();
  DropAndRestart();  // In the middle of the celebration.
  Run(4);
  EXPECT_EQ(Cash(), before + 100);
  ASSERT_EQ(Shown(), 1);
  EXPECT_EQ(Find<Task>()->Progress(), 0);
}

TEST_F(TasksTest, PassesOverWhatWaitsOrNeedsStationsAndCreditsEarlierPurchases) {
  game_config = kOn;
  Open({kGivePills, "upgrade: station_1", "unlock: bed_2, after: bed_9", "unlock: [ward, bed_1]", "unlock: bed_9"});
  const int before = Cash();
  The<GameProgressionManager>().DebuglevelUnlock();
  for (int i = 0; i < 3; ++i) Give(Pill);
  Run(8);
  EXPECT_EQ(Shown(), 4);
  // Four tasks lie behind the one shown but only two rewards of 100 were paid, so the other two
  // were passed over without pay.
  EXPECT_EQ(Cash(), before + 200);
}

TEST_F(TasksTest, AWorkersTaskNarrowsTheStationOnlyUntilItIsDone) {
  game_config = std::string(kOn) + R"("SeparateWorkersAndPlayerUpgrades":1,)";
  Open({"upgrade: station_1, worker: DOCTOR, count: 1", "upgrade: station_1"});
  EXPECT_TRUE(GameManager::Instance()->m_UpgradeTask);
  auto& station = The<LocalUpgradesManager>("station_1");
  Wallet().AddMoney(1000);
  station.IncreaseUpgradeLevel(station.UpgradeInfos().front().upgradeData.upgradeLabel);
  // Read with no frame in between: the flag must drop within the upgrade call itself.
  EXPECT_FALSE(GameManager::Instance()->m_UpgradeTask);
  Run(4);
  ASSERT_EQ(Shown(), 1);
  // The level bought for the worker's task counts towards the plain one as well.
  EXPECT_EQ(Find<Task>()->Progress(), 1);
}

TEST_F(TasksTest, ATapShowsThePlaceAndGivesTheDoctorBack) {
  game_config = kOn;
  Open({kGivePills});
  ASSERT_TRUE(TapButton("Task"));
  const Object& camera = The<CameraHolder>().object();
  EXPECT_TRUE(RunUntil([&] { return glm::distance(camera.Position(), FixtureNamed("bed_1").Position()) < 1; }, 3));
  Run(3);
  WalkTo(Vec3(0, 0, 9));
}

}  // namespace
}  // namespace bedside
