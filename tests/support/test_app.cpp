/*
 * Runs an application frame by frame for a test and carries its data folder and device clock from
 * one run to the next. Start, Quit and Drop make and end the application, while touches and waits
 * all come down to Step.
 */
#include "support/test_app.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "platform/sqlite_preference_store.h"

namespace bedside {

AppTest::AppTest() {
  settings.data_dir = DataDir();
  log_subscription_ = Log::Subscribe([this](const LogEntry& entry) {
    log.push_back(entry);
    if (entry.IsError()) errors_.push_back(entry.trace.empty() ? entry.message : entry.message + " in " + entry.trace);
  });
}

void AppTest::TearDown() {
  // Dropped first, so that errors logged while the application is destroyed still count.
  Drop();
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Logged: " << error;
}

void AppTest::Start() {
  app_ = std::make_unique<Application>(settings);
  ProvideService<PreferenceStore>(std::make_shared<SqlitePreferenceStore>(settings.data_dir));
  OnStart();
}

void AppTest::Quit() {
  app_->SetPaused(true);
  app_->Quit();
  Drop();
}

void AppTest::Drop() {
  // Read while the application still exists, so the next start goes on from this time. A second
  // Drop changes nothing.
  if (app_) settings.device_clock = Time::DeviceClock();
  app_.reset();
}

void AppTest::Restart(double seconds_away) {
  Quit();
  DropAndRestart(seconds_away);
}

void AppTest::DropAndRestart(double seconds_away) {
  Drop();
  settings.device_clock += seconds_away;
  Start();
}

void AppTest::OpenScene(std::function<void()> build, const std::string& name) {
  app_->scenes.Register(name, std::move(build));
  app_->scenes.Open(name);
}

void AppTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) app_->Step(1 / fps);
}

void AppTest::Run(double seconds) { Step(static_cast<int>(std::lround(seconds * fps))); }

bool AppTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // Ten seconds at 60 frames a second allow 600 steps and 601 checks, the first before any step
  // and the last after the final one.
  for (long frames = std::lround(seconds * fps); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void AppTest::Press(Vec2 position) {
  app_->Touch(true, position);
  Step();
}

void AppTest::Release() {
  app_->Touch(false, Input::Position());
  Step();
}

void AppTest::Tap(Vec2 position) {
  Press(position);
  Release();
}

void AppTest::Drag(Vec2 from, Vec2 to) {
  Press(from);
  Press(Lerp(from, to, 0.5f));
  Press(to);
}

}  // namespace bedside
