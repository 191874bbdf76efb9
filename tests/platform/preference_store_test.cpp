/// The SQLite store against kills, damage and disks that will not take a write.
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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
