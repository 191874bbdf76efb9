/// The running game. Time, touches and the random seed come from outside, so the same input gives the same run.
#pragma once

#include <deque>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/core/frame_costs.h"
#include "engine/core/math.h"
#include "engine/core/per_app.h"
#include "engine/core/scenes.h"

namespace bedside {

struct AppSettings {
  std::filesystem::path data_dir;  ///< Where the player's data is kept.
  uint64_t seed = 1;
  double device_clock = 1'800'000'000;  ///< At start, in seconds since 1970.
  Vec2 screen_size{540, 960};
  std::string version = "1.0.0";
  int build_number = 1;
};

/// One exists at a time. Destroying it without Quit() is what a killed process looks like: nothing more is saved.
class Application {
 public:
  explicit Application(AppSettings settings = {});
  ~Application();
  Application(const Application&) = delete;

  /// Runs one frame that lasted `real_seconds`. While paused only the clocks of real time advance.
  void Step(double real_seconds);

  /// Reports the thumb, in pixels from the bottom left. Each press and each release is seen for a frame at least.
  void Touch(bool held, Vec2 position);
  void Resize(Vec2 pixels);
  void SetFocus(bool focused);
  void SetPaused(bool paused);
  /// Runs the quit hooks. No frame follows.
  void Quit();

  bool IsPaused() const { return paused_; }
  bool IsQuitting() const { return quitting_; }
  /// Objects are going away, so nothing new should be made.
  bool IsTearingDown() const { return quitting_ || scenes.IsUnloading(); }
  const AppSettings& Settings() const { return settings_; }

  Scenes scenes;
  int target_frame_rate = 60;
  FrameCosts costs;

 private:
  friend void detail::AtApplicationEnd(std::function<void()> clean_up);
  friend void detail::AddSystem(System& system);

  struct TouchSample {
    bool held;
    Vec2 position;
  };

  void AdvanceClocks(double real_seconds);
  void AdvanceInput();
  void RunPhysicsSteps();
  void RunSystems(void (System::*phase)());

  AppSettings settings_;
  std::vector<std::function<void()>> clean_ups_;
  std::vector<System*> systems_, new_systems_;
  std::unordered_map<const System*, std::string> system_names_;  ///< For the timers.
  std::deque<TouchSample> touches_;
  double physics_debt_ = 0, paused_seconds_ = 0;
  bool focused_ = true, paused_ = false, quitting_ = false;
};

Application& App();
bool HasApp();

}  // namespace bedside
