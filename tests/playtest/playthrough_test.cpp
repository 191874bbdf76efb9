#include "playtest/bot/playthrough.h"

#include <gtest/gtest.h>

#include "engine/io/preferences.h"
#include "game/foundation/game_config.h"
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

}  // namespace
}  // namespace bedside
