/// The fixture that tests stand on: an application on a stepped clock, with a data folder that outlives restarts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "platform/temporary_folder.h"

namespace bedside {

/// A test fails if it ends with a logged error that it has not taken with TakeErrors().
class AppTest : public ::testing::Test {
 protected:
  AppTest();
  void SetUp() override { Start(); }
  void TearDown() override;

  /// Runs after every start, restarts too: provide services and open the first scene here.
  virtual void OnStart() {}

  void Start();
  /// Ends the application in good order, with its pause and quit hooks.
  void Quit();
  /// Ends it between two frames, as a killed process does.
  void Drop();
  void Restart(double seconds_away = 0);
  void DropAndRestart(double seconds_away = 0);

  /// Builds a scene and opens it in place of the current one.
  void OpenScene(std::function<void()> build, const std::string& name = "Test");

  void Step(int frames = 1);
  void Run(double seconds);
  /// Steps until the condition holds; false when it still does not after `seconds`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

  // Each of these runs the frames that it takes. Positions are pixels from the bottom left.
  void Press(Vec2 position);
  void Release();
  void Tap(Vec2 position);
  /// Leaves the thumb down at `to`.
  void Drag(Vec2 from, Vec2 to);

  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  const std::filesystem::path& DataDir() const { return folder_.path(); }

  double fps = 60;
  AppSettings settings;       ///< For the next start.
  std::vector<LogEntry> log;  ///< Everything logged so far.

 private:
  TemporaryFolder folder_;
  std::vector<std::string> errors_;
  Subscription log_subscription_;
  std::unique_ptr<Application> app_;
};

}  // namespace bedside
