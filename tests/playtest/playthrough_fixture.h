/// The fixture for tests that let the bot play the real game in one data folder.
#pragma once

#include <gtest/gtest.h>

#include "engine/io/preferences.h"
#include "game/foundation/game_config.h"
#include "platform/sqlite_preference_store.h"
#include "platform/temporary_folder.h"
#include "playtest/bot/playthrough.h"
#include "world/floor/floor_scenes.h"

namespace bedside {

struct PlaythroughTest : ::testing::Test {
  /// Plays on in this test's folder, and expects the goal to be reached with no error, every world label on the screen
  /// in its place, and all that the player is pointed at in plain view.
  PlayReport Play(PlayOptions options) {
    if (options.data_dir.empty()) options.data_dir = folder.path();
    Playthrough run(options);
    while (run.Step()) NoteTheLog();
    const std::string state = run.Describe();
    const PlayReport report = run.Finish();
    EXPECT_TRUE(report.finished) << state;
    EXPECT_EQ(report.errors, 0);
    EXPECT_EQ(report.label_faults, 0) << "at the moments worth a picture, as the output above says";
    EXPECT_EQ(report.view_faults, 0) << "at the moments worth a picture, as the output above says";
    return report;
  }

  /// Keeps the largest size that the store's log has had.
  void NoteTheLog() {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(folder.path() / "preferences.db-wal", error);
    if (!error) largest_log = std::max(largest_log, size);
  }

  /// Runs `use` with the saved preferences open.
  void WithSave(const std::function<void()>& use) {
    Application app;
    ProvideService<PreferenceStore>(std::make_unique<SqlitePreferenceStore>(folder.path()));
    use();
    app.Quit();
  }

  /// Every zone that was bought has taken its price, no more and no less.
  /// Floors are played in turn from the first played, and each floor's zones in the order of its table.
  void ExpectExactPayments(int purchases, int firstFloor = 1) {
    int64_t due = 0;
    for (int floor = firstFloor; floor <= FloorCount(); ++floor) {
      for (const auto& [id, price] : FromJsonText<std::map<int, int>>(ProgressionPriceList(floor)(BuiltInConfig()))) {
        if (price > 0 && purchases-- > 0) due += price;
      }
    }
    WithSave([&] { EXPECT_EQ(SavedGame::Read().paid, due); });
  }

  /// Game minutes that the floor takes, fewest and most: an upper floor has more to build.
  struct Pace {
    double fewest, most;
  };
  static Pace PaceOf(int floor) {
    if (floor == 1) return {45, 120};
    return floor == 4 ? Pace{60, 180} : Pace{60, 150};
  }

  void ExpectAWellPacedFloor(const PlayReport& report, int firstFloor = 1) {
    const Pace pace = PaceOf(report.floor);
    EXPECT_EQ(report.levels_done, 5);
    EXPECT_GT(report.game_seconds, pace.fewest * 60);
    EXPECT_LT(report.game_seconds, pace.most * 60);
    EXPECT_LT(report.longest_wait_seconds, 4 * 60);
    EXPECT_LT(largest_log, kLargestLog);
    ExpectExactPayments(report.purchases, firstFloor);
  }

  /// The store folds its log back often and cuts it short, so that it needs little room beyond its own.
  static constexpr uintmax_t kLargestLog = 256 * 1024;

  TemporaryFolder folder;
  uintmax_t largest_log = 0;
};

}  // namespace bedside
