/*
 * Passes each entry to the listeners on the writing thread, one write at a time under a single
 * lock.
 */
#include "engine/core/log.h"

#include <mutex>

namespace bedside {
namespace {

// Recursive, because a listener runs under the lock and may itself write to the log.
std::recursive_mutex log_mutex;
Event<const LogEntry&> written;

}  // namespace

void Log::Write(const LogEntry& entry) {
  const std::lock_guard lock(log_mutex);
  written(entry);
}

void Log::CurrentException(const char* where) {
  try {
    // Rethrows to learn the type, so this must be called from within a catch block.
    throw;
  } catch (const std::exception& exception) {
    Write({LogType::Exception, exception.what(), where});
  } catch (...) {
    Write({LogType::Exception, "Unknown exception", where});
  }
}

Subscription Log::Subscribe(std::function<void(const LogEntry&)> listener) {
  const std::lock_guard lock(log_mutex);
  return written.Subscribe(std::move(listener));
}

}  // namespace bedside
