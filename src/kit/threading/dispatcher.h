/// Lets code on any thread run work on the main thread.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <mutex>

#include "engine/core/component.h"

namespace bedside {

class IThreadingService {
 public:
  using Action = std::function<void()>;

  virtual ~IThreadingService() = default;

  /// `delay` is in seconds of real time.
  virtual void ExecuteOnMainThread(Action action, float delay = 0) = 0;
  virtual void ExecuteOnMainThread(Routine routine) = 0;
  /// The result is true once the action has run, or what it threw.
  std::future<bool> ExecuteOnMainThreadAsync(Action action, float delay = 0);

  /// Makes a callback that an outside service may call on any thread; `handler` then runs on the main thread.
  template <class Handler>
  auto OnMainThread(Handler handler) {
    return [this, handler](auto... answer) { ExecuteOnMainThread([=] { handler(answer...); }); };
  }
};

/// Apart from its component, so that work can still be posted while the scene's objects are being destroyed.
class MainThreadQueue final : public IThreadingService {
 public:
  void ExecuteOnMainThread(Action action, float delay = 0) override;
  void ExecuteOnMainThread(Routine routine) override;

  /// Runs everything that is queued, also what is queued meanwhile. Routines are started on `host`.
  void Drain(Component& host);

 private:
  /// An action or a routine.
  struct Work {
    Action action;
    Routine routine;
  };

  void Enqueue(Work work);

  std::mutex mutex_;
  std::deque<Work> _executionQueue;
  std::atomic<bool> has_work_ = false;  ///< Spares idle frames the lock.
};

class TavrixMainThreadDispatcher final : public Component {
 public:
  explicit TavrixMainThreadDispatcher(MainThreadQueue& queue) : queue_(queue) {}

  void OnFrame() override { queue_.Drain(*this); }

 private:
  MainThreadQueue& queue_;
};

}  // namespace bedside
