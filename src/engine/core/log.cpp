#include "engine/core/log.h"

#include <mutex>

namespace bedside {
namespace {

std::recursive_mutex logMutex;
Event<const LogEntry&> written;

}  // namespace

void Log::Write(const LogEntry& entry) {
  const std::lock_guard lock(logMutex);
  written(entry);
}

void Log::CurrentException(const char* where) {
  try {
    throw;
  } catch (const std::exception& exception) {
    Write({LogType::Exception, exception.what(), where});
  } catch (...) {
    Write({LogType::Exception, "Unknown exception", where});
  }
}

Subscription Log::Subscribe(std::function<void(const LogEntry&)> listener) {
  const std::lock_guard lock(logMutex);
  return written.Subscribe(std::move(listener));
}

}  // namespace bedside
