/// When preferences and files reach the disk.
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "support/test_app.h"

namespace bedside {
namespace {

using StorageTest = AppTest;

TEST_F(StorageTest, AKillLeavesThePreferencesAsTheLastFrameDid) {
  // The length is given so that the NUL in the middle is kept.
  const std::string text("a'\0b", 4);
  Preferences::SetString("text", text);
  Preferences::SetString("digits", "12");
  Preferences::SetFloat("whole float", 2);
  Preferences::SetInt("money", 5);
  Preferences::SetInt("gone", 1);
  Step();
  Preferences::DeleteKey("gone");
  Step();
  // No step follows this change, so the drop loses it in spite of Save(), and money is still 5
  // afterwards. What counts is the end of a frame.
  Preferences::SetInt("money", 0);
  Preferences::Save();
  DropAndRestart();

  EXPECT_EQ(Preferences::GetString("text"), text);
  EXPECT_EQ(Preferences::GetString("digits"), "12");
  // A value keeps its type: the string "12" does not read as an int, so the fallback comes back.
  EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
  EXPECT_EQ(Preferences::GetFloat("whole float"), 2);
  EXPECT_EQ(Preferences::GetInt("money"), 5);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StorageTest, WhatPauseAndQuitHooksSaveIsWrittenAtOnce) {
  struct Saver : Component {
    void OnApplicationPause(bool) override { Preferences::SetInt("paused", 1); }
    void OnApplicationQuit() override { Preferences::SetInt("quit", 1); }
  };
  Object::Create("Saver").Add<Saver>();
  App().SetPaused(true);
  // No step runs after the pause, so the hook's value must already be on disk.
  DropAndRestart();
  EXPECT_TRUE(Preferences::HasKey("paused"));

  Object::Create("Saver").Add<Saver>();
  Restart();
  EXPECT_TRUE(Preferences::HasKey("quit"));
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile) {
  const auto file = DataDir() / "cache" / "config";
  EXPECT_FALSE(ReadFile(file));
  WriteFileAtomically(file, "old");
  // Writing to /dev/full fails as on a full disk. The link takes the name of the temporary file
  // that the writer fills first, so this must match the suffix it uses.
  std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
  EXPECT_THROW(WriteFileAtomically(file, "new"), StorageError);
  EXPECT_EQ(ReadFile(file), "old");
}

}  // namespace
}  // namespace bedside
