/// Routines: timed sequences written as coroutines, started with Component::StartRoutine.
///
/// Take parameters by value, and do not write a routine as a capturing lambda: its captures would be gone after the
/// first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace bedside {

class Component;
struct RoutineState;

/// Stops or watches a running routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::shared_ptr<RoutineState> state_;
};

/// `co_await Other()` runs another routine as a part of this one.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return !handle_; }
  Handle await_suspend(Handle caller) {
    handle_.promise().state = caller.promise().state;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

struct [[nodiscard]] Wait : std::suspend_always {
  enum class Kind { GameTime, RealTime, PhysicsStep, EndOfFrame };

  Kind kind;
  double seconds;

  void await_suspend(Routine::Handle routine) const;
};

/// A wait for time always lasts until the next frame at least.
inline Wait Seconds(double seconds) { return {{}, Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {{}, Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait NextPhysicsStep() { return {{}, Wait::Kind::PhysicsStep, 0}; }
inline Wait EndOfFrame() { return {{}, Wait::Kind::EndOfFrame, 0}; }

}  // namespace bedside
