/// A run of the real game by the bot, from a data folder to a goal, as fast as it will go.
#pragma once

#include <chrono>
#include <filesystem>

#include "engine/core/application.h"
#include "engine/data/json_record.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/crowding.h"
#include "playtest/bot/saved_game.h"

namespace bedside {

class GameProgressionManager;
class ProgressionStep;

struct PlayOptions {
  std::filesystem::path data_dir;
  int floor = 0;        ///< 0 for the last that can be played in turn, or the one started on if higher.
  int level = 0;        ///< 0 for the floor's last.
  int start_floor = 0;  ///< On a fresh install, the floor to open first, as a developer does; 0 for the game's own.
  double minutes = 0;   ///< If not 0, the goal is to play for this long.
  uint64_t seed = 1;
  double fps = 60;
  PlayStyle style = PlayStyle::Plain;
  std::string config;        ///< A configuration document.
  double restart_every = 0;  ///< Seconds on average, from the first payment or unlock after each start; 0 for never.
  Vec2 screen_size{540, 960};
  bool rides_elevator = true;  ///< False to keep to the floor that the save opens on.
};

struct PlayReport {
  bool finished = false;
  int floor = 0;
  int levels_done = 0;
  int purchases = 0;
  int healed = 0;
  std::optional<float> first_heal_seconds;
  float longest_wait_seconds = 0;
  float game_seconds = 0;
  float wall_seconds = 0;
  int restarts = 0;
  int errors = 0;
  int objects = 0;
  std::string checksum;
  int overlaps = 0;  ///< Times that two people's bodies came to overlap.
  float overlap_seconds = 0;
  float mean_overlap_depth = 0;  ///< In metres, of each time's deepest moment.
  /// World labels out of place at the moments worth a picture: off the margin, under the HUD, or on each other.
  int label_faults = 0;
  /// At those moments, what the player is pointed at and cannot see whole, though it is on the screen.
  int view_faults = 0;
  BEDSIDE_RECORD(finished, floor, levels_done, purchases, healed, first_heal_seconds, longest_wait_seconds,
                 game_seconds, wall_seconds, restarts, errors, objects, checksum, overlaps, overlap_seconds,
                 mean_overlap_depth, label_faults, view_faults)
};

class Playthrough {
 public:
  /// Starts the application. Logged errors are printed and counted.
  explicit Playthrough(PlayOptions options);

  /// Something worth a picture is on the screen; with a name for it.
  Event<const std::string&> moment;

  /// Plays one frame. False, with none played, once the goal is reached or the run has stalled.
  bool Step();
  /// The real time that the game itself took in that frame.
  std::chrono::duration<double> FrameCost() const { return frame_cost_; }
  double GameSeconds() const { return frames_ / options_.fps; }
  bool IsOnAFloor() const { return progression_ != nullptr; }
  /// What the bot and everybody else is waiting for.
  std::string Describe() const;
  /// Quits the application in good order.
  PlayReport Finish();

 private:
  using Clock = std::chrono::steady_clock;

  void Start();
  void Drop();
  void Watch();
  void NoteUnlock(const std::string& name);
  bool IsAtGoal() const;
  void ReportUnmarkedSpots();
  void ReportViewFaultsLeft();

  PlayOptions options_;
  PlayReport report_;
  RandomStream random_;
  Clock::time_point began_ = Clock::now();
  std::chrono::duration<double> frame_cost_{0};
  int64_t frames_ = 0;
  double device_clock_ = AppSettings().device_clock;
  double last_unlock_ = 0;
  std::optional<double> restart_at_;
  std::deque<std::pair<double, std::string>> coming_moments_;
  /// The marked spots out of sight at the last moment, with its name: faults if they still are a frame later.
  std::pair<std::string, std::vector<std::string>> unmarked_;
  /// What lay under the HUD from afar at the last moment, with its name and when the camera has had the time to lean
  /// to it: faults if they still do then.
  struct AwaitingTheCamera {
    std::string moment;
    double until = 0;
    std::vector<std::string> keys;
  };
  std::optional<AwaitingTheCamera> awaiting_;
  std::optional<SavedGame> at_last_drop_;
  std::vector<Subscription> subscriptions_;
  Crowding crowding_;

  // These go with the application.
  std::unique_ptr<Application> app_;
  std::optional<Bot> bot_;
  Ref<GameProgressionManager> progression_;
  std::vector<const ProgressionStep*> steps_to_do_;
  double floor_opened_at_ = 0;
  int cash_ = 0, stars_ = 0;
};

}  // namespace bedside
