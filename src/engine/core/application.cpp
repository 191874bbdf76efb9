/*
 * Runs the game frame by frame in a fixed order: clocks, input, scene loading, physics,
 * components, routines and tweens, then the late phases and sweeping. The constructor publishes
 * the application through a global and resets the static state of time and input. Systems and
 * clean-ups register with it through the `detail` functions. The destructor destroys the objects
 * first, then runs the clean-ups and withdraws the global.
 */
#include "engine/core/application.h"

#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"
#include "engine/core/tween_runner.h"
#include "engine/core/world.h"

namespace bedside {
namespace {

Application* current = nullptr;

std::vector<std::function<void()>>& AppStatics() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

void ResetAppStatics() {
  for (size_t i = 0; i < AppStatics().size(); ++i) AppStatics()[i]();
}

}  // namespace

Application& App() {
  if (!current) throw std::logic_error("No application is running");
  return *current;
}

bool HasApp() { return current != nullptr; }

void detail::AtApplicationEnd(std::function<void()> clean_up) { App().clean_ups_.push_back(std::move(clean_up)); }
void detail::AddSystem(System& system) { App().new_systems_.push_back(&system); }
void detail::AddAppStatic(std::function<void()> reset) { AppStatics().push_back(std::move(reset)); }

Application::Application(AppSettings settings) : settings_(std::move(settings)) {
  if (current) throw std::logic_error("An application is already running");
  // Set before the rest, because registering a system or a clean-up goes through App(), which
  // throws while this is null.
  current = this;
  Time::state_ = {};
  Time::state_.scale = 1;
  Time::state_.device_clock_at_start = settings_.device_clock;
  Input::state_ = {};
  Resize(settings_.screen_size);
  PerApp<World>();
  Random::Stream() = RandomStream(settings_.seed);
  scenes.unloaded_.Add([this] { RunSystems(&System::OnSceneUnloaded); });
}

Application::~Application() {
  // Set first so that IsTearingDown() holds while objects are destroyed, and any call to Step,
  // SetFocus, SetPaused or Quit does nothing.
  quitting_ = true;
  PerApp<World>().DestroyEverything();
  PerApp<TweenRunner>().Clear();
  PerApp<RoutineScheduler>().Sweep();
  PerApp<World>().Sweep();
  ResetAppStatics();
  // Runs the newest first. Each is taken off the list before it is called, so a clean-up may
  // register another, which then runs next.
  while (!clean_ups_.empty()) {
    const std::function<void()> clean_up = std::move(clean_ups_.back());
    clean_ups_.pop_back();
    clean_up();
  }
  // Clean-ups may have touched the statics since the first reset. `current` is cleared only
  // afterwards, so App() works throughout.
  ResetAppStatics();
  current = nullptr;
}

void Application::Step(double real_seconds) {
  if (quitting_) return;
  // Comes before the pause check, so real time still advances while paused. A negative duration
  // counts as zero.
  AdvanceClocks(std::max(real_seconds, 0.0));
  if (paused_) return;
  AdvanceInput();

  World& world = PerApp<World>();
  RoutineScheduler& routines = PerApp<RoutineScheduler>();
  costs.Measure("scene loading", [&] { scenes.AdvanceLoad(); });
  RunSystems(&System::OnFrameBegin);
  costs.Measure("first frames", [&] { world.RunFirstFrames(); });
  RunPhysicsSteps();

  costs.Measure("components' frame", [&] { world.RunFrame(); });
  costs.Measure("routines", [&] { routines.ResumeAfterFrame(); });
  costs.Measure("tweens", [&] { PerApp<TweenRunner>().Advance(); });
  RunSystems(&System::OnFrame);

  costs.Measure("components' late frame", [&] { world.RunLateFrame(); });
  RunSystems(&System::OnLateFrame);
  costs.Measure("routines", [&] { routines.ResumeAll(Wait::Kind::EndOfFrame); });
  RunSystems(&System::OnFrameEnd);
  costs.Measure("sweeping", [&] {
    routines.Sweep();
    world.Sweep();
  });
}

void Application::AdvanceClocks(double real_seconds) {
  Time::State& time = Time::state_;
  time.realtime += real_seconds;
  if (paused_) {
    paused_seconds_ += real_seconds;
    return;
  }
  // The first frame after a pause takes in the paused time: 10 seconds paused and a 0.02 second
  // frame give an unscaled delta of 10.02. Game time is still capped by `kMaxStep`, before
  // scaling.
  const double unscaled = real_seconds + std::exchange(paused_seconds_, 0);
  const double step = std::min<double>(unscaled, Time::kMaxStep) * time.scale;
  time.unscaled_delta = static_cast<float>(unscaled);
  time.delta = static_cast<float>(step);
  time.now += step;
  physics_debt_ += step;
  ++time.frame;
}

void Application::AdvanceInput() {
  Input::State& input = Input::state_;
  input.was_held = input.held;
  // Stops at the first change of `held`, leaving the rest for later frames. A press and release
  // queued together thus show as held in one frame and released in the next, while plain moves
  // collapse into the latest.
  while (!touches_.empty() && input.held == input.was_held) {
    input.held = touches_.front().held;
    input.position = touches_.front().position;
    touches_.pop_front();
  }
}

void Application::RunPhysicsSteps() {
  // Code run in a physics step sees the fixed step as its delta; the frame's own is put back
  // afterwards.
  const float frame_delta = std::exchange(Time::state_.delta, Time::kPhysicsStep);
  // What is left carries over: a debt of 2.5 steps runs two and keeps half a step for the next
  // frame.
  for (; physics_debt_ >= Time::kPhysicsStep; physics_debt_ -= Time::kPhysicsStep) {
    costs.Measure("components' physics step", [] { PerApp<World>().RunPhysicsStep(); });
    RunSystems(&System::OnPhysicsStep);
    costs.Measure("routines", [] { PerApp<RoutineScheduler>().ResumeAll(Wait::Kind::PhysicsStep); });
  }
  Time::state_.delta = frame_delta;
}

void Application::RunSystems(void (System::*phase)()) {
  std::vector<System*> due;
  // The first round runs all systems, later rounds only those added since, so no system gets the
  // phase twice from this call.
  for (size_t done = 0; done == 0 || !new_systems_.empty(); ++done) {
    // A system that another one makes still gets this phase, after the rest.
    due = std::exchange(new_systems_, {});
    for (System* system : due) {
      // Systems of equal order stay in the order in which they were added.
      systems_.insert(std::ranges::upper_bound(systems_, system->Order(), {}, &System::Order), system);
      system_names_.emplace(system, TypeName(typeid(*system)));
    }
    const std::vector<System*>& systems = done == 0 ? systems_ : due;
    for (size_t i = 0; i < systems.size(); ++i) {
      if (!costs.IsMeasuring()) {
        Guarded("engine system", [&] { (systems[i]->*phase)(); });
        continue;
      }
      System& system = *systems[i];
      costs.Measure(system_names_.at(&system).c_str(), [&] { Guarded("engine system", [&] { (system.*phase)(); }); });
    }
  }
}

void Application::Touch(bool held, Vec2 position) { touches_.push_back({held, position}); }

// At least one pixel each way, so dividing by a side of the screen cannot divide by zero.
void Application::Resize(Vec2 pixels) { Screen::size_ = glm::max(pixels, Vec2(1)); }

void Application::SetFocus(bool focused) {
  if (quitting_ || std::exchange(focused_, focused) == focused) return;
  // The lift of the thumb may not be reported once focus is lost, so a release is queued behind
  // any touches still waiting.
  if (!focused) Touch(false, Input::Position());
  PerApp<World>().Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Application::SetPaused(bool paused) {
  if (quitting_ || std::exchange(paused_, paused) == paused) return;
  PerApp<World>().Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
  // Systems hear of a pause after the components, and get no call on resuming; the next frame's
  // phases are their sign of it.
  if (paused) RunSystems(&System::OnPause);
}

void Application::Quit() {
  // Set before the hooks run, so a hook that calls Quit again returns at once and IsTearingDown()
  // is already true.
  if (std::exchange(quitting_, true)) return;
  PerApp<World>().Broadcast([](Component& component) { component.OnApplicationQuit(); });
  RunSystems(&System::OnQuit);
}

}  // namespace bedside
