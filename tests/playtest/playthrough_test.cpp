#include "playtest/bot/playthrough.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "game/foundation/game_config.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/rooms/treatment.h"
#include "platform/sqlite_preference_store.h"
#include "platform/temporary_folder.h"

namespace bedside {
namespace {

struct PlaythroughTest : ::testing::Test {
  /// Plays on in this test's folder, and expects the goal to be reached with no error.
  PlayReport Play(PlayOptions options) {
    if (options.data_dir.empty()) options.data_dir = folder.path();
    Playthrough run(options);
    while (run.Step()) continue;
    const std::string state = run.Describe();
    const PlayReport report = run.Finish();
    EXPECT_TRUE(report.finished) << state;
    EXPECT_EQ(report.errors, 0);
    return report;
  }

  /// Runs `use` with the saved preferences open.
  void WithSave(const std::function<void()>& use) {
    Application app;
    ProvideService<PreferenceStore>(std::make_unique<SqlitePreferenceStore>(folder.path()));
    use();
    app.Quit();
  }

  /// Every zone that was bought has taken its price, no more and no less.
  void ExpectExactPayments(int purchases) {
    int64_t due = 0;
    for (const auto& [id, price] : FromJsonText<std::map<int, int>>(BuiltInConfig().Floor1ProgressionPriceList)) {
      if (price > 0 && purchases-- > 0) due += price;
    }
    WithSave([&] { EXPECT_EQ(SavedGame::Read().paid, due); });
  }

  void ExpectAWellPacedFloor(const PlayReport& report) {
    EXPECT_EQ(report.levels_done, 5);
    EXPECT_GT(report.game_seconds, 45 * 60);
    EXPECT_LT(report.game_seconds, 120 * 60);
    EXPECT_LT(report.longest_wait_seconds, 4 * 60);
    ExpectExactPayments(report.purchases);
  }

  TemporaryFolder folder;
};

TEST_F(PlaythroughTest, ANewPlayerHealsSoonAndOpensTheNextRoom) {
  const PlayReport report = Play({.level = 1});
  EXPECT_LT(report.first_heal_seconds.value_or(INFINITY), 90);
  ExpectExactPayments(report.purchases);
}

TEST_F(PlaythroughTest, BeingDroppedEveryFewSecondsLosesAndDoublesNothing) {
  const PlayReport report = Play({.level = 1, .seed = 2, .fps = 30, .restart_every = 7});
  EXPECT_GT(report.restarts, 10);
  ExpectExactPayments(report.purchases);
}

TEST_F(PlaythroughTest, TheGroundFloorIsFinishedDespiteRestartsLongPlaythrough) {
  ExpectAWellPacedFloor(Play({.floor = 1, .seed = 2, .fps = 30, .restart_every = 20}));
}

TEST_F(PlaythroughTest, TheGroundFloorIsFinishedAndThenRunsByItselfLongPlaythrough) {
  constexpr double kSpan = 600, kLongestVisit = 400;
  constexpr int kSpans = 6, kFewestHealsInASpan = 100;
  struct VisitClock : Component {
    void OnEnable() override { since = Time::Now(); }
    double since = 0;
  };
  ExpectAWellPacedFloor(Play({.floor = 1}));

  Playthrough run({.data_dir = folder.path(), .minutes = kSpans * kSpan / 60, .style = PlayStyle::Idle});
  int healed = 0;
  const Subscription counting = Treatment::OnPatientHealed.Subscribe([&] { ++healed; });
  for (int span = 1; span <= kSpans; ++span) {
    while (run.GameSeconds() < span * kSpan && run.Step()) {
      if (!run.IsOnAFloor()) continue;
      for (AiPatientController* patient : AiPatientCharacterSpawner::Instance()->Characters()) {
        if (!patient->object().IsActive()) continue;
        const VisitClock* clock = patient->object().Get<VisitClock>();
        ASSERT_LT(Time::Now() - (clock ? *clock : patient->object().Add<VisitClock>()).since, kLongestVisit)
            << run.Describe();
      }
    }
    RecordProperty("healed_" + std::to_string(span), healed);
    ASSERT_GE(std::exchange(healed, 0), kFewestHealsInASpan) << "span " << span << "\n" << run.Describe();
  }
  EXPECT_EQ(run.Finish().errors, 0);
}

}  // namespace
}  // namespace bedside
