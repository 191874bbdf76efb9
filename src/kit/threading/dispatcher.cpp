/// The queue between other threads and the main thread.
#include "kit/threading/dispatcher.h"

#include "engine/core/log.h"

namespace bedside {
namespace {

// The action is taken by value so that the routine owns it during the wait; the caller has long
// returned by then.
Routine RunLater(IThreadingService::Action action, float delay) {
  co_await RealSeconds(delay);
  action();
}

}  // namespace

std::future<bool> IThreadingService::ExecuteOnMainThreadAsync(Action action, float delay) {
  // A packaged task can only be moved while std::function needs something it can copy, hence the
  // shared pointer. The task stores what the action throws in the future. Waiting for that future
  // on the main thread would block the Drain that has to run it.
  const auto task = std::make_shared<std::packaged_task<bool()>>([action = std::move(action)] {
    action();
    return true;
  });
  std::future<bool> result = task->get_future();
  ExecuteOnMainThread([task] { (*task)(); }, delay);
  return result;
}

void MainThreadQueue::ExecuteOnMainThread(Action action, float delay) {
  Enqueue(delay > 0 ? Work{{}, RunLater(std::move(action), delay)} : Work{std::move(action), {}});
}

void MainThreadQueue::ExecuteOnMainThread(Routine routine) { Enqueue({{}, std::move(routine)}); }

void MainThreadQueue::Enqueue(Work work) {
  const std::lock_guard lock(mutex_);
  _executionQueue.push_back(std::move(work));
  // Changed under the lock, so the flag and the queue agree for whoever holds it.
  has_work_ = true;
}

void MainThreadQueue::Drain(Component& host) {
  // Only one thread may drain: the flag is read without the lock, and a second consumer could
  // empty the queue before `front`.
  while (has_work_) {
    std::unique_lock lock(mutex_);
    Work work = std::move(_executionQueue.front());
    _executionQueue.pop_front();
    has_work_ = !_executionQueue.empty();
    // Released before the work runs, since the work may post more, and locking this mutex twice on
    // one thread would hang.
    lock.unlock();

    if (work.action) {
      Guarded("main-thread action", work.action);
    } else {
      host.StartRoutine(std::move(work.routine));
    }
  }
}

}  // namespace bedside
