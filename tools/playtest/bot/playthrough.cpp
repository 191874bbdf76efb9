/*
 * Plays the game frame by frame through the bot and gathers a report. Start builds the
 * application, its services and the bot; Step lets the bot act, advances one frame and then
 * inspects the result; Drop tears everything down so that Start can reopen the same data folder.
 * Unlocks and answered panels raise named moments at which labels and view are judged, with
 * doubtful view faults looked at again later. Time is frames played divided by fps, so it runs on
 * across restarts.
 */
#include "playtest/bot/playthrough.h"

#include <fmt/format.h>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label_layout.h"
#include "engine/ui/touch.h"
#include "game/currency/wallet.h"
#include "game/foundation/game_config.h"
#include "game/foundation/scene_loader.h"
#include "game/player/camera_holder.h"
#include "game/progression/progression_manager.h"
#include "game/progression/progression_step.h"
#include "game/rooms/treatment.h"
#include "platform/sqlite_preference_store.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/stall_report.h"
#include "playtest/bot/view_check.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

// Applies when the run has no time limit: this long without an unlock ends it unfinished.
constexpr double kStallSeconds = 600;
/// By then a floor has restored itself, and what is done afterwards is an unlock.
constexpr double kRestoreSeconds = 1;
/// By then what was unlocked has dropped into place.
constexpr double kRevealSeconds = 1.2;
constexpr int kMostErrorsShown = 20;
constexpr int kMostLabelFaultsShown = 20;
constexpr int kMostViewFaultsShown = 40;
/// By then the camera has leaned to show what the player is sent to.
constexpr double kCameraSeconds = 0.5;

}  // namespace

Playthrough::Playthrough(PlayOptions options) : options_(std::move(options)), random_(options_.seed) {
  if (options_.start_floor > 0 && !HasFloor(options_.start_floor)) {
    throw std::runtime_error(fmt::format("There is no floor {} to start on.", options_.start_floor));
  }
  // With no floor named, one whose file is missing is the game's own to report when it starts.
  if (options_.floor <= 0) {
    // With three floors playable in turn and a start on floor 5, the goal is floor 5.
    options_.floor = std::max(FloorsInTurn(), options_.start_floor);
  } else if (!HasFloor(options_.floor)) {
    throw std::runtime_error(fmt::format("There is no floor {} yet.", options_.floor));
  }

  subscriptions_.push_back(Log::Subscribe([this](const LogEntry& entry) {
    // Errors past the limit are still counted, just not printed. The order of the tests keeps
    // other entries out of the count.
    if (!entry.IsError() || ++report_.errors > kMostErrorsShown) return;
    fmt::print(stderr, "error at {:.1f} s: {} {}\n", GameSeconds(), entry.message, entry.trace);
  }));
  moment.Add([this](const std::string& name) {
    for (const std::string& fault : ui::LabelLayoutFaults()) {
      if (++report_.label_faults > kMostLabelFaultsShown) continue;
      fmt::print(stderr, "labels at {:.1f} s, {}: {}\n", GameSeconds(), name, fault);
    }
    std::vector<std::string> awaiting;
    for (const ViewFault& fault : ViewFaultsNow()) {
      if (fault.awaitsTheCamera) {
        awaiting.push_back(fault.key);
        continue;
      }
      if (++report_.view_faults > kMostViewFaultsShown) continue;
      fmt::print(stderr, "view at {:.1f} s, {}: {}\n", GameSeconds(), name, fault.text);
    }
    if (!awaiting.empty()) awaiting_ = {name, GameSeconds() + kCameraSeconds, std::move(awaiting)};
    // Replaces what an earlier moment left, even with an empty list, so the check a frame later
    // concerns the latest moment.
    unmarked_ = {name, UnmarkedSpots()};
  });
  subscriptions_.push_back(Treatment::OnPatientHealed.Subscribe([this] {
    if (++report_.healed == 1) report_.first_heal_seconds = static_cast<float>(GameSeconds());
  }));
  // Comes after the subscriptions, so that errors logged while the first scene opens are counted
  // too.
  Start();
}

void Playthrough::Start() {
  // Each start draws two numbers, for the application and then for the bot. Another draw in
  // between would change how a given seed plays out.
  app_ = std::make_unique<Application>(AppSettings{.data_dir = options_.data_dir,
                                                   .seed = random_.Next(),
                                                   .device_clock = device_clock_,
                                                   .screen_size = options_.screen_size});
  // Must be in place before the preferences are read below.
  ProvideService<PreferenceStore>(std::make_unique<SqlitePreferenceStore>(options_.data_dir, IsKeyTheGameWrites));
  // Only a fresh install is sent there: the game remembers its floor from then on.
  if (options_.start_floor > 0 && !Preferences::HasKey(SceneLoader::LAST_SCENE_KEY)) {
    Preferences::SetString(SceneLoader::LAST_SCENE_KEY, FloorSceneName(options_.start_floor));
  }
  LaunchGame(options_.config);
  bot_.emplace(options_.style, random_.Next(), options_.rides_elevator);
  bot_->answering.Add([this](const ui::Button& button) {
    const std::string path = button.object().Path();
    // The first part of the path and the button's own name: "Shop/Panel/Close" becomes "Shop
    // Close". A path without a slash is used whole.
    const std::string name = path.substr(0, path.find('/')) + " " + button.object().name;
    moment(name);
    // And what shows once the panel has gone, such as a floor at its start once its offer is closed.
    coming_moments_.emplace_back(GameSeconds() + kRevealSeconds, "after " + name);
  });
}

void Playthrough::Drop() {
  // Cash only ever goes from the wallet into a zone, unless there are stations to spend it at.
  const SavedGame saved = SavedGame::Read();
  const bool cash_is_kept = Config().SeparateWorkersAndPlayerUpgrades == 0;
  // Paying moves cash to paid and leaves the sum alone: 50 + 100 may become 20 + 130, but not less
  // than 150. The first drop has nothing to compare with and just records.
  if (at_last_drop_ && (saved.purchases < at_last_drop_->purchases ||
                        (cash_is_kept && saved.cash + saved.paid < at_last_drop_->cash + at_last_drop_->paid))) {
    Log::Error("A restart lost a purchase or saved cash");
  }
  at_last_drop_ = saved;
  // Read while the application still exists; the next one starts from this clock.
  device_clock_ = Time::DeviceClock();
  restart_at_.reset();
  crowding_.Forget();
  // The bot goes before the application whose objects it refers to.
  bot_.reset();
  app_.reset();
}

bool Playthrough::Step() {
  report_.finished = IsAtGoal();
  if (report_.finished || (options_.minutes == 0 && GameSeconds() - last_unlock_ > kStallSeconds)) return false;
  if (restart_at_ && GameSeconds() >= *restart_at_) {
    Drop();
    ++report_.restarts;
    Start();
  }

  bot_->Act();
  const Clock::time_point before = Clock::now();
  app_->Step(1 / options_.fps);
  // Times the application's step alone, without the bot's thinking or the checks that follow.
  frame_cost_ = Clock::now() - before;
  ++frames_;

  Watch();
  ReportUnmarkedSpots();
  ReportViewFaultsLeft();
  crowding_.Watch(static_cast<float>(1 / options_.fps));
  // Both places that add moments use the same delay, so the front is the earliest. This runs after
  // the two reports above, which gives spots noted here a full frame before they are judged.
  for (; !coming_moments_.empty() && coming_moments_.front().first <= GameSeconds(); coming_moments_.pop_front()) {
    moment(coming_moments_.front().second);
  }
  return true;
}

void Playthrough::ReportUnmarkedSpots() {
  if (unmarked_.second.empty()) return;
  const auto [name, before] = std::exchange(unmarked_, {});
  for (const std::string& fault : UnmarkedSpots()) {
    // A fault counts if it was there at the moment and still is. One that has appeared since is
    // passed over.
    if (std::ranges::find(before, fault) == before.end() || ++report_.view_faults > kMostViewFaultsShown) continue;
    fmt::print(stderr, "view at {:.1f} s, {}: {}\n", GameSeconds(), name, fault);
  }
}

void Playthrough::ReportViewFaultsLeft() {
  if (!awaiting_) return;
  // While the camera shows a place of its own accord, it leans for nothing; it does once it follows the doctor again.
  // Nor is the view judged while a panel covers the floor: the player looks at the panel then.
  const CameraHolder* camera = Find<CameraHolder>();
  if ((camera && !camera->IsFollowing()) || ui::IsOverUi(Screen::Size() / 2.f)) {
    // Pushed on in every such frame, so the wait runs from the last of them: a panel gone at 12.0
    // s means a verdict at about 12.5 s.
    awaiting_->until = GameSeconds() + kCameraSeconds;
  }
  if (GameSeconds() < awaiting_->until) return;
  const AwaitingTheCamera before = *std::exchange(awaiting_, std::nullopt);
  for (const ViewFault& fault : ViewFaultsNow()) {
    // Matched by key against the faults noted at the moment, so that newly arisen ones are not
    // blamed on it.
    if (!fault.awaitsTheCamera || std::ranges::find(before.keys, fault.key) == before.keys.end() ||
        ++report_.view_faults > kMostViewFaultsShown) {
      continue;
    }
    fmt::print(stderr, "view at {:.1f} s, {}, once the camera has leaned: {}\n", GameSeconds(), before.moment,
               fault.text);
  }
}

void Playthrough::Watch() {
  // Whenever there is no progression manager in hand, the steps are listed anew and the restore
  // clock starts again.
  if (!progression_) {
    progression_ = Find<GameProgressionManager>();
    if (!progression_) return;
    const std::vector<ProgressionStep*> steps = FindAll<ProgressionStep>(Search::IncludeInactive);
    steps_to_do_.assign(steps.begin(), steps.end());
    floor_opened_at_ = GameSeconds();
  }
  const bool restored = GameSeconds() - floor_opened_at_ > kRestoreSeconds;
  const int cash = Wallet().Owned(ParticleType::CASH);
  // Updated even before the floor has restored itself, so that a balance changing during that time
  // is not taken for a payment later.
  const bool paid = std::exchange(cash_, cash) > cash;
  const bool starred = std::exchange(stars_, progression_->Stars()) < progression_->Stars();
  // Opened steps leave the list, so none is noted twice. Those found open while the floor restores
  // itself leave it silently.
  const size_t unlocked = std::erase_if(steps_to_do_, [&](const ProgressionStep* step) {
    if (step->IsUnlcokedArea() && restored) NoteUnlock(step->object().Path());
    return step->IsUnlcokedArea();
  });
  if (!restored) return;
  // More stars with no step opened in the same frame count as an unlock of their own, which also
  // holds off the stall.
  if (starred && unlocked == 0) NoteUnlock("upgrade");
  if (options_.restart_every > 0 && !restart_at_ && (paid || unlocked > 0)) {
    // Spread evenly from zero to twice the average: 60 gives a restart within 0 to 120 s. A
    // restart already set is not moved by later payments.
    restart_at_ = GameSeconds() + 2 * options_.restart_every * random_.Value();
  }
}

void Playthrough::NoteUnlock(const std::string& name) {
  // The first wait is measured from the start of the run. Setting last_unlock_ also restarts the
  // stall clock.
  const double waited = GameSeconds() - std::exchange(last_unlock_, GameSeconds());
  report_.longest_wait_seconds = std::max(report_.longest_wait_seconds, static_cast<float>(waited));
  coming_moments_.emplace_back(GameSeconds() + kRevealSeconds, name);
}

bool Playthrough::IsAtGoal() const {
  if (options_.minutes > 0) return GameSeconds() >= options_.minutes * 60;
  if (!progression_ || progression_->m_FloorIndex != options_.floor) return false;
  const std::vector<ProgressionLevels>& levels = progression_->GetProgressLevels();
  const int goal = options_.level > 0 ? options_.level : static_cast<int>(levels.size());
  // Moments still to come are played out first, so the last unlock is judged as well.
  if (progression_->LevelIndex() < goal || !coming_moments_.empty()) return false;
  // A floor without levels has goal 0 and must not index the list. For goal 3 the areas of
  // levels[2] must all be open.
  return goal == 0 || std::ranges::all_of(levels[goal - 1].m_AreaUnlockList, [](const AreaUnlockList& area) {
           return area.m_AreaUnlock->Unlock()->IsUnlcokedArea();
         });
}

std::string Playthrough::Describe() const { return bot_->Describe() + DescribeFloor(); }

PlayReport Playthrough::Finish() {
  app_->SetPaused(true);
  // Quits before the save is read, so the report includes what is written on the way out.
  app_->Quit();
  const SavedGame saved = SavedGame::Read();
  const auto rounded = [](double seconds) { return static_cast<float>(std::round(seconds * 10) / 10); };
  report_.floor = progression_ ? progression_->m_FloorIndex : 0;
  report_.levels_done = progression_ ? progression_->LevelIndex() : 0;
  report_.purchases = saved.purchases;
  report_.checksum = saved.checksum;
  report_.objects = static_cast<int>(ObjectCount());
  report_.game_seconds = rounded(GameSeconds());
  report_.wall_seconds = rounded(std::chrono::duration<double>(Clock::now() - began_).count());
  report_.longest_wait_seconds = rounded(report_.longest_wait_seconds);
  if (report_.first_heal_seconds) report_.first_heal_seconds = rounded(*report_.first_heal_seconds);
  // Closes the open overlaps before the mean is taken, and comes after the figures that need the
  // live application. With app_ gone, Finish cannot be called again.
  Drop();
  report_.overlaps = crowding_.overlaps;
  report_.overlap_seconds = rounded(crowding_.overlap_seconds);
  report_.mean_overlap_depth = static_cast<float>(std::round(crowding_.MeanDepth() * 1000) / 1000);
  return report_;
}

}  // namespace bedside
