/*
 * Keeps started coroutines in a list of shared states and resumes them when their waits are over.
 * Prepare appends a routine and RunPrepared starts the last one, so no other may be prepared in
 * between. Each wait then records what to resume and when, and Sweep frees what has ended.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace bedside {
namespace {

// Sixty frames of 1/60 s must add up to a second.
constexpr double kRoundingAllowance = 1e-5;

double Clock(Wait::Kind kind) { return kind == Wait::Kind::RealTime ? Time::RealtimeSinceStartup() : Time::Now(); }

}  // namespace

bool RoutineHandle::IsRunning() const { return state_ && !state_->ended; }

void RoutineHandle::Stop() {
  if (state_) state_->ended = true;
}

void Wait::await_suspend(Routine::Handle routine) const {
  RoutineState& state = *routine.promise().state;
  // A nested routine shares its caller's state, so the next resume goes straight to the deepest
  // one.
  state.innermost = routine;
  state.waits_for = kind;
  state.until = Clock(kind) + seconds - kRoundingAllowance;
  state.waiting_since_frame = Time::Frame();
}

RoutineHandle RoutineScheduler::Prepare(Routine routine) {
  const auto& state = routines_.emplace_back(std::make_shared<RoutineState>());
  state->root = std::move(routine);
  state->innermost = state->root.handle_;
  state->root.handle_.promise().state = state.get();
  return RoutineHandle(state);
}

void RoutineScheduler::RunPrepared() { Resume(*routines_.back()); }

void RoutineScheduler::Resume(RoutineState& state) {
  state.innermost.resume();
  // A nested routine's end passes control to its caller; only the root's end finishes the whole.
  if (!state.root.handle_.done()) return;
  state.ended = true;
  Guarded("routine", [&] { state.root.await_resume(); });
}

void RoutineScheduler::ResumeAfterFrame() {
  // Routines started during the loop lie past `count` and are not visited by this pass.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineState& state = *routines_[i];
    const bool timed = state.waits_for == Wait::Kind::GameTime || state.waits_for == Wait::Kind::RealTime;
    // Seconds(0) is due at once by the clock; the frame check holds it until the next frame.
    if (!state.ended && timed && state.waiting_since_frame < Time::Frame() && Clock(state.waits_for) >= state.until) {
      Resume(state);
    }
  }
}

void RoutineScheduler::ResumeAll(Wait::Kind kind) {
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineState& state = *routines_[i];
    if (!state.ended && state.waits_for == kind) Resume(state);
  }
}

void RoutineScheduler::Sweep() {
  for (size_t i = 0; i < routines_.size(); ++i) {
    // The assignment swaps, so the temporary destroys the coroutine here, even while a
    // RoutineHandle still shares the state.
    if (routines_[i]->ended) routines_[i]->root = Routine();
  }
  std::erase_if(routines_, [](const auto& state) { return !state->root.handle_; });
}

}  // namespace bedside
