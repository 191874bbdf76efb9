/// The real game on a disk that fills up while the bot plays.
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <fstream>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/hud/storage_notice.h"
#include "playthrough_fixture.h"

namespace bedside {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kDiskBytes = 600 * 1024;

/// A tmpfs on the test's folder that this process alone sees. False where the system allows no such thing.
bool MountTinyDisk(const fs::path& folder) {
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}", kDiskBytes).c_str()) == 0;
}

uintmax_t FreeBytes(const fs::path& folder) {
  struct statvfs disk {};
  statvfs(folder.c_str(), &disk);
  return uintmax_t{disk.f_bavail} * disk.f_frsize;
}

/// Takes all but `left` of the free space.
void Fill(const fs::path& file, uintmax_t left) {
  const uintmax_t free = FreeBytes(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::app);
  const std::string block(4096, 'x');
  for (uintmax_t written = 0; written + left + block.size() <= free && out; written += block.size()) out << block;
  out.flush();
}

struct FullDiskTest : PlaythroughTest {
  void SetUp() override {
    if (!MountTinyDisk(folder.path())) GTEST_SKIP() << "no mount namespace here";
  }
  void TearDown() override { umount2(folder.path().c_str(), MNT_DETACH); }

  fs::path Filler() const { return folder.path() / "filler"; }

  /// What the notice on screen says, or empty while it is hidden.
  static std::string Notice() {
    const StorageNotice* notice = Find<StorageNotice>();
    return notice && notice->card->IsActive() ? notice->text->text : "";
  }
};

TEST_F(FullDiskTest, AFullDiskHoldsPurchasesBackAndSaysSoAndLosesNoneThatWereShown) {
  Playthrough run({.data_dir = folder.path(), .minutes = 65, .fps = 30});
  const auto play = [&](double minutes, const std::function<bool()>& each_second) {
    const double until = run.GameSeconds() + minutes * 60;
    for (int frame = 0; run.GameSeconds() < until && run.Step(); ++frame) {
      NoteTheLog();
      if (frame % 30 == 0 && !each_second()) return;
    }
  };
  int shown = 0;
  const auto count = [&] {
    shown = std::max(shown, SavedGame::Read().purchases);
    return true;
  };
  play(4, count);
  ASSERT_GT(shown, 0);

  // With room for little more than the store's own log, nothing fails.
  Fill(Filler(), 120 * 1024);
  play(15, [&] {
    EXPECT_TRUE(Preferences::IsWriting()) << Preferences::Problem();
    return count();
  });
  const int before_full = shown;
  ASSERT_GT(before_full, 0);

  // With none, a write fails: the player is told, and nothing is bought until there is room again.
  Fill(Filler(), 0);
  bool told = false;
  // The store's log reuses the room it already has for a while, so how soon a write needs more depends on the play.
  play(35, [&] {
    if (Preferences::IsWriting()) return count();
    told = Notice().find("cannot be written") != std::string::npos;
    return !told;
  });
  ASSERT_TRUE(told) << "the store never failed";
  const int when_full = SavedGame::Read().purchases;
  play(2, [&] {
    EXPECT_EQ(SavedGame::Read().purchases, when_full);
    EXPECT_NE(Notice(), "");
    return true;
  });
  fs::remove(Filler());
  play(6, count);
  // What the last frames bought, after the last look of the second, is shown too.
  count();
  EXPECT_GT(shown, when_full) << "play did not go on";
  EXPECT_EQ(Notice(), "");
  run.Finish();
  EXPECT_LT(largest_log, kLargestLog);
  WithSave([&] { EXPECT_EQ(SavedGame::Read().purchases, shown); });
}

}  // namespace
}  // namespace bedside
