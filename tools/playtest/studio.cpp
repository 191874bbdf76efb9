/*
 * Steps an application at a fixed 60 frames a second and draws it without a window, for saving as
 * PNG files. Scenes are opened in the current application, so a restart drops them, while the
 * error count carries on. Game time moves only in the run methods; capturing and shooting just
 * draw.
 */
#include "playtest/studio.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/log.h"

namespace bedside {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kTimedFrames = 9;

}  // namespace

Studio::Studio(std::filesystem::path folder, int height)
    : folder_(std::move(folder)), height_(height), log_(Log::Subscribe([this](const LogEntry& entry) {
        if (!entry.IsError()) return;
        ++errors_;
        fmt::print(stderr, "error: {}\n", entry.message);
      })) {
  Restart();
}

Application& Studio::Restart() {
  // The old application must go first, because `emplace` below destroys the data folder it was
  // using.
  app_.reset();
  app_ = std::make_unique<Application>(
      AppSettings{.data_dir = data_folder_.emplace().path(), .screen_size = {540, static_cast<float>(height_)}});
  return *app_;
}

void Studio::Open(std::function<void()> build) {
  app_->scenes.Register("Stage", std::move(build));
  app_->scenes.Open("Stage");
}

void Studio::Run(float seconds) {
  // Time is frame count times frame length, so 0.02 seconds takes two steps; zero or less takes
  // none.
  for (int frame = 0; frame * kFrame < seconds; ++frame) app_->Step(kFrame);
}

void Studio::RunUntil(const std::function<bool()>& done, double seconds) {
  // `done` is asked before each step, so no time passes if it already holds.
  for (int frame = 0; !done() && frame * kFrame < seconds; ++frame) app_->Step(kFrame);
}

Picture Studio::Capture() {
  renderer_.Draw();
  return renderer_.Capture();
}

void Studio::Shoot(const std::string& name) {
  FrameStats stats;
  std::array<double, kTimedFrames> milliseconds;
  for (double& taken : milliseconds) {
    const auto start = std::chrono::steady_clock::now();
    stats = renderer_.Draw();
    // Without this wait, the time could leave out drawing still under way.
    renderer_.WaitUntilDrawn();
    taken = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  // Sorted, the middle of the nine times, index 4, is the median, which one slow frame hardly
  // shifts.
  std::ranges::sort(milliseconds);
  Save(renderer_.Capture(), name);
  fmt::print("  {} draw calls, {} triangles, {:.1f} ms\n", stats.draw_calls, stats.triangles,
             milliseconds[kTimedFrames / 2]);
}

void Studio::Save(const Picture& picture, const std::string& name) const {
  const std::filesystem::path file = folder_ / (name + ".png");
  picture.SavePng(file);
  fmt::print("{}\n", file.string());
}

}  // namespace bedside
