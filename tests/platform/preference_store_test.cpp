/// The SQLite store against kills, damage and disks that will not take a write.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <set>

#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "platform/sqlite_preference_store.h"
#include "support/test_app.h"

namespace bedside {
namespace {

namespace fs = std::filesystem;

/// While it lives no file can grow.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_;
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferenceStoreTest : public AppTest {
 protected:
  void SaveMoneyAndQuit() {
    Preferences::SetInt("money", 120);
    Quit();
  }
  std::string Refusal() const {
    try {
      SqlitePreferenceStore store(DataDir());
      return "";
    } catch (const StorageError& error) {
      return error.what();
    }
  }
  fs::path File() const { return DataDir() / "preferences.db"; }
};

TEST_F(PreferenceStoreTest, AKilledProcessLeavesTheStoreAsSomeFrameLeftIt) {
  constexpr int kKeys = 20;
  const auto record = [](int frame) { return std::string(500 + frame % 7 * 900, 'a' + frame % 26); };
  for (int round = 0, last_frame = 0; round < 40; ++round) {
    Drop();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Start();
      for (bool told = false;; told = told || write(ready[1], "", 1) == 1) {
        const int frame = Preferences::GetInt("frame") + 1;
        Preferences::SetInt("frame", frame);
        for (int key = 0; key < kKeys; ++key) {
          Preferences::SetString(std::to_string(key), record(frame));
          Preferences::Save();
        }
        Step();
      }
    }
    close(ready[1]);
    char byte;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    EXPECT_THAT(Refusal(), testing::HasSubstr("already running"));
    usleep(round * 530);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Start();
    const int frame = Preferences::GetInt("frame");
    ASSERT_GT(frame, std::exchange(last_frame, frame));
    for (int key = 0; key < kKeys; ++key) ASSERT_EQ(Preferences::GetString(std::to_string(key)), record(frame));
  }
}

TEST_F(PreferenceStoreTest, ALongGamesLogIsFoldedIntoTheStoreBesideTheFramesAndStaysShort) {
  // Some 3 MB of saves, which a log that nobody folds would keep whole, made flat out: the folding beside the frames
  // cannot keep pace, yet the log never outgrows the size it is cut back to, the room a nearly full disk leaves it.
  const fs::path log = File().string() + "-wal";
  for (int frame = 0; frame < 100; ++frame) {
    for (int key = 0; key < 20; ++key) Preferences::SetString(std::to_string(key), std::string(1500, 'a' + frame % 26));
    Step();
    ASSERT_LE(fs::file_size(log), 128 * 1024) << "after frame " << frame;
  }
  DropAndRestart();
  EXPECT_EQ(Preferences::GetString("19"), std::string(1500, 'a' + 99 % 26));
}

TEST_F(PreferenceStoreTest, EachDamagedStoreIsKeptAsideAndThePlayerIsTold) {
  SaveMoneyAndQuit();
  std::string torn = *ReadFile(File());
  torn.replace(torn.size() / 3, 64, 64, 'x');
  const std::pair<std::string, const char*> cases[] = {{torn, ".corrupt"}, {"not a database at all", ".corrupt2"}};
  for (const auto& [bytes, suffix] : cases) {
    WriteFileAtomically(File(), bytes);
    Start();
    EXPECT_THAT(Preferences::Problem(), testing::HasSubstr("damaged"));
    EXPECT_FALSE(Preferences::HasKey("money"));
    SaveMoneyAndQuit();
  }
  for (const auto& [bytes, suffix] : cases) EXPECT_EQ(ReadFile(File().string() + suffix), bytes);
  Start();
  EXPECT_EQ(Preferences::Problem(), "");
  EXPECT_EQ(Preferences::GetInt("money"), 120);
}

/// A store of rows that fill a page each, whose later half was deleted, so that the file also holds free pages.
class DamagedPageTest : public PreferenceStoreTest {
 protected:
  static constexpr int kRows = 60, kKept = 30;
  static constexpr size_t kPage = 4096;

  static std::string Value(int row) { return fmt::format("row {:03} ", row) + std::string(2500, 'a' + row % 26); }

  void SetUp() override {
    PreferenceStoreTest::SetUp();
    for (int row = 0; row < kRows; ++row) Preferences::SetString(fmt::format("{:03}", row), Value(row));
    Quit();
    Start();
    for (int row = kKept; row < kRows; ++row) Preferences::DeleteKey(fmt::format("{:03}", row));
    Quit();
  }

  /// Random bytes over one page of the file.
  static void Spoil(const fs::path& file, size_t page) {
    std::string bytes = *ReadFile(file);
    std::mt19937 random(static_cast<unsigned>(page));
    for (size_t at = page * kPage; at < std::min(bytes.size(), (page + 1) * kPage); ++at) bytes[at] = char(random());
    WriteFileAtomically(file, bytes);
  }

  static uint32_t BigEndianAt(const std::string& bytes, size_t at) {
    uint32_t number = 0;
    for (size_t index = 0; index < 4; ++index) number = number << 8 | static_cast<unsigned char>(bytes[at + index]);
    return number;
  }

  /// The rows that read, each as it was written.
  std::set<int> Readable() {
    std::set<int> rows;
    for (int row = 0; row < kRows; ++row) {
      const std::string value = Preferences::GetString(fmt::format("{:03}", row));
      if (value.empty()) continue;
      EXPECT_EQ(value, Value(row));
      rows.insert(row);
    }
    return rows;
  }

  std::set<int> Kept() const {
    std::set<int> rows;
    for (int row = 0; row < kKept; ++row) rows.insert(row);
    return rows;
  }
};

TEST_F(DamagedPageTest, RandomBytesWhereNoRowLivesCostNothing) {
  const std::string bytes = *ReadFile(File());
  const size_t trunk = BigEndianAt(bytes, 32);  // The first page of the list of free ones.
  ASSERT_GT(trunk, 0u);
  const size_t last_free = BigEndianAt(bytes, (trunk - 1) * kPage + 8);
  // Only the first fails the check of the whole file; the others must not make it fail.
  const std::tuple<const char*, size_t, bool> pages[] = {{"the list of free pages", trunk - 1, true},
                                                         {"a free page", last_free - 1, false},
                                                         {"the last page", bytes.size() / kPage - 1, false}};
  for (const auto& [where, page, told] : pages) {
    SCOPED_TRACE(where);
    Drop();
    WriteFileAtomically(File(), bytes);
    Spoil(File(), page);
    Start();
    EXPECT_EQ(Readable(), Kept());
    EXPECT_EQ(Preferences::Problem().find("nothing was lost") != std::string::npos, told) << Preferences::Problem();
  }
  // Each recovered store is as sound as a new one.
  Quit();
  Start();
  EXPECT_EQ(Preferences::Problem(), "");
  EXPECT_EQ(Readable(), Kept());
}

TEST_F(DamagedPageTest, RandomBytesInARowsPageLoseThatPageAloneAndSaySo) {
  const std::string bytes = *ReadFile(File());
  const size_t page = bytes.find(Value(kKept / 2).substr(0, 8)) / kPage;
  Spoil(File(), page);
  Start();
  const std::set<int> readable = Readable();
  EXPECT_FALSE(readable.contains(kKept / 2));
  EXPECT_GE(readable.size(), kKept - 2);
  EXPECT_THAT(Preferences::Problem(), testing::AllOf(testing::HasSubstr("entries were saved"),
                                                     testing::HasSubstr(fmt::format("\"{:03}\"", kKept / 2))));
  EXPECT_TRUE(fs::exists(File().string() + ".corrupt"));
}

TEST_F(DamagedPageTest, ARowWhoseKeyWasSpoiltIsNeitherKeptNorCounted) {
  // Where a row's key lies in its page; the index still holds the key as it was written.
  std::string bytes = *ReadFile(File());
  for (const auto& [row, garbled] :
       {std::pair(kKept / 2, std::string("\x01\xfe\x80")), std::pair(kKept / 3, std::string("4_/"))}) {
    const size_t at = bytes.find(fmt::format("{:03}row {:03}", row, row));
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 3, garbled);
  }
  WriteFileAtomically(File(), bytes);
  Start();
  std::set<int> expected = Kept();
  expected.erase(kKept / 2);
  expected.erase(kKept / 3);
  EXPECT_EQ(Readable(), expected);
  EXPECT_THAT(Preferences::Keys(), testing::Each(testing::MatchesRegex("[0-9]{3}")));
  EXPECT_THAT(Preferences::Problem(),
              testing::HasSubstr(fmt::format("{} entries were saved from it; lost were \"{:03}\", \"{:03}\".",
                                             kKept - 2, kKept / 3, kKept / 2)));
}

TEST_F(DamagedPageTest, RandomBytesInTheLogLoseNoRowThatWasWrittenBeforeThem) {
  // Changes that are still in the log, as a killed process leaves them.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  sqlite3_db_config(other, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(other, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
  for (int row = 0; row < kKept; ++row) {
    const std::string sql = fmt::format("UPDATE preferences SET value = 'new' WHERE key = '{:03}'", row);
    ASSERT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  sqlite3_close(other);
  const fs::path log = File().string() + "-wal";
  const size_t frames = fs::file_size(log) / kPage;
  ASSERT_GE(frames, size_t{kKept});
  Spoil(log, frames / 2);
  Start();
  int renewed = 0;
  for (int row = 0; row < kKept; ++row) {
    const std::string value = Preferences::GetString(fmt::format("{:03}", row));
    if (value == "new") {
      EXPECT_EQ(renewed++, row) << "a change kept after one that was lost";
    } else {
      EXPECT_EQ(value, Value(row));
    }
  }
  EXPECT_GT(renewed, 0);
}

TEST_F(DamagedPageTest, ALogThatWouldDropSavesIsKeptAndThePlayerToldHowManyWentMissing) {
  // Each update is one save of one page, still in the log as a killed process leaves it; the last is a purchase.
  constexpr int kSaves = 12;
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  sqlite3_db_config(other, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(other, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
  for (int row = 0; row < kSaves; ++row) {
    const std::string sql = row + 1 < kSaves
                                ? fmt::format("UPDATE preferences SET value = 'new' WHERE key = '{:03}'", row)
                                : "INSERT INTO preferences VALUES('bought', 'True')";
    ASSERT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  sqlite3_close(other);
  const fs::path log = File().string() + "-wal";
  const std::string sound_log = *ReadFile(log), store = *ReadFile(File());
  constexpr size_t kFrame = 24 + kPage;
  const size_t frames = (sound_log.size() - 32) / kFrame;
  ASSERT_GE(frames, size_t{kSaves});

  // Where the bytes go, and how many saves are lost with them. The end of a frame cut short is what a kill leaves.
  const std::tuple<const char*, size_t, size_t, int> cases[] = {
      {"the header", 0, 32, kSaves},
      {"a middle frame", 32 + kFrame * 5 + 100, 200, kSaves - 5},
      {"the last frame", 32 + kFrame * (frames - 1) + 3000, 50, 1},
      {"nothing", 0, 0, 0},
  };
  int damaged = 0;
  for (const auto& [where, at, length, lost] : cases) {
    SCOPED_TRACE(where);
    Drop();
    WriteFileAtomically(File(), store);
    std::string bytes = sound_log;
    std::mt19937 random(static_cast<unsigned>(at));
    for (size_t index = at; index < at + length; ++index) bytes[index] = char(random());
    WriteFileAtomically(log, bytes);
    Start();
    EXPECT_EQ(Preferences::HasKey("bought"), lost == 0);
    if (lost == 0) {
      EXPECT_EQ(Preferences::Problem(), "");
      continue;
    }
    const std::string kept = fmt::format("preferences.db-wal.damaged{}", ++damaged == 1 ? "" : std::to_string(damaged));
    EXPECT_THAT(Preferences::Problem(),
                testing::AllOf(testing::HasSubstr(lost == 1 ? "last save " : fmt::format("last {} saves ", lost)),
                               testing::EndsWith("kept as " + kept + ".")));
    EXPECT_EQ(ReadFile(DataDir() / kept), bytes);
    EXPECT_EQ(Preferences::GetString("000"), lost == kSaves ? Value(0) : "new");
  }

  // A kill part way through a frame, and a log that was folded into the store before it was spoilt, cost nothing.
  Quit();
  const std::string folded = *ReadFile(File());
  const std::pair<std::string, std::string> harmless[] = {
      {store, sound_log.substr(0, sound_log.size() - 1000)},
      {folded, sound_log.substr(0, 32 + kFrame * 5 + 100) + "spoilt" + sound_log.substr(32 + kFrame * 5 + 106)},
  };
  for (const auto& [file, bytes] : harmless) {
    Drop();
    WriteFileAtomically(File(), file);
    WriteFileAtomically(log, bytes);
    Start();
    EXPECT_EQ(Preferences::Problem(), "");
  }
}

TEST_F(DamagedPageTest, ARecoveryCutShortIsFinishedAtTheNextStart) {
  // Killed after the damaged store went aside, with what was read of it complete, or still being written.
  fs::rename(File(), File().string() + ".recovered");
  Start();
  EXPECT_EQ(Readable(), Kept());
  Quit();
  fs::rename(File(), File().string() + ".recovered");
  WriteFileAtomically(File().string() + ".recovered-journal", "cut short");
  Start();
  EXPECT_TRUE(Readable().empty());
}

TEST_F(PreferenceStoreTest, ALockedFullOrReadOnlyStoreRefusesTheStartAndKeepsItsData) {
  SaveMoneyAndQuit();

  sqlite3* other = nullptr;
  sqlite3_open(File().c_str(), &other);
  sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  EXPECT_THAT(Refusal(), testing::HasSubstr("locked by another program"));
  sqlite3_close(other);

  const std::string when_full = (FullDisk(), Refusal());
  EXPECT_THAT(when_full, testing::HasSubstr("disk is full"));

  constexpr uid_t kNobody = 65534;
  const bool is_root = geteuid() == 0;  // For whom nothing is read-only.
  fs::permissions(DataDir(), fs::perms::all);
  fs::permissions(File(), fs::perms::owner_read | fs::perms::others_read);
  ASSERT_TRUE(!is_root || seteuid(kNobody) == 0);
  EXPECT_THAT(Refusal(), testing::HasSubstr("read-only"));
  ASSERT_TRUE(!is_root || seteuid(0) == 0);
  fs::permissions(File(), fs::perms::owner_write, fs::perm_options::add);

  Start();
  EXPECT_EQ(Preferences::GetInt("money"), 120);
}

TEST_F(PreferenceStoreTest, WhatAFullDiskRefusedIsWrittenOnceThereIsRoom) {
  Preferences::SetInt("money", 120);
  {
    const FullDisk full;
    Run(5);
  }
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("disk is full")));
  EXPECT_NE(Preferences::Problem(), "");
  Run(3);
  EXPECT_EQ(Preferences::Problem(), "");
  DropAndRestart();
  EXPECT_EQ(Preferences::GetInt("money"), 120);
}

}  // namespace
}  // namespace bedside
