/// Collects entries of the engine's log, so that the main thread can act on them outside the log's lock.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace bedside {

class LogInbox {
 public:
  /// `wanted` is asked on the thread that logs.
  explicit LogInbox(std::function<bool(const LogEntry&)> wanted)
      : subscription_(Log::Subscribe([this, wanted](const LogEntry& entry) {
          if (!wanted(entry)) return;
          const std::lock_guard lock(mutex_);
          entries_.push_back(entry);
          has_entries_ = true;
        })) {}

  std::vector<LogEntry> Take() {
    if (!has_entries_) return {};
    const std::lock_guard lock(mutex_);
    has_entries_ = false;
    return std::exchange(entries_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<LogEntry> entries_;
  std::atomic<bool> has_entries_ = false;
  Subscription subscription_;
};

}  // namespace bedside
