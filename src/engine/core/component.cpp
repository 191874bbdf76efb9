/*
 * Moves a component through its life: Sync compares what has already happened with what the object
 * and the enabled flag now ask for, and runs the hooks that are due. The World is told when
 * ticking starts, stops or pauses. Sync and Finish run hooks through Call, so an exception from
 * one is logged and the steps after it still run.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/per_app.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"

namespace bedside {

// Searching back from the first '<' leaves template arguments alone:
// bedside::Listed<bedside::Door> gives Listed<bedside::Door>.
std::string TypeName(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  const std::string name = demangled ? demangled : type.name();
  std::free(demangled);
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled && object_) Sync();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActive()) {
    Log::Warning("A routine of " + TypeName(typeid(*this)) + " was not started: " + object_->name + " is inactive");
    return {};
  }
  std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  auto& scheduler = PerApp<RoutineScheduler>();
  // Stored before the first step, so that a step that deactivates the object finds its own routine
  // to stop; the copy outlives a clearing of the list.
  const RoutineHandle handle = routines_.emplace_back(scheduler.Prepare(std::move(routine)));
  scheduler.RunPrepared();
  return handle;
}

void Component::StopAllRoutines() {
  for (RoutineHandle& routine : routines_) routine.Stop();
  routines_.clear();
}

Tween Component::After(float seconds, Tween::Callback callback) {
  return tween::DelayedCall(seconds, std::move(callback)).SetOwner(*this);
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    Log::CurrentException((TypeName(typeid(*this)) + " on " + object_->name).c_str());
  }
}

void Component::Rest() {
  if (std::exchange(resting_, true)) return;
  PerApp<World>().StopTicking(*this);
}

void Component::Wake() {
  if (!std::exchange(resting_, false) || !running_ || !started_) return;
  PerApp<World>().Rejoin(*this);
}

void Component::Sync() {
  if (being_wired_) return;
  if (object_->IsActive() && !std::exchange(created_, true)) Call(&Component::OnCreate);

  // Worked out after OnCreate, which may itself disable the component or deactivate the object.
  const bool should_run = created_ && enabled_ && object_->IsActive();
  // Set before the hooks, so that a Sync nested in one of them does not repeat the change.
  if (std::exchange(running_, should_run) == should_run) return;
  if (should_run) {
    PerApp<World>().StartTicking(*this);
    Call(&Component::OnEnable);
  } else {
    PerApp<World>().StopTicking(*this);
    until_disabled_.clear();
    Call(&Component::OnDisable);
  }
}

void Component::Finish() {
  if (created_) Call(&Component::OnDestroy);
  until_disabled_.clear();
  until_destroyed_.clear();
}

}  // namespace bedside
