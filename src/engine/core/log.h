/// The engine's log: typed entries, handed to whoever subscribes. It may be written from any thread.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/event.h"

namespace bedside {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
  LogType type = LogType::Info;
  std::string message;
  std::string trace;  ///< For an exception, where it was caught.

  bool IsError() const { return type == LogType::Error || type == LogType::Exception; }
};

class Log {
 public:
  static void Write(const LogEntry& entry);
  static void Info(std::string message) { Write({LogType::Info, std::move(message), {}}); }
  static void Warning(std::string message) { Write({LogType::Warning, std::move(message), {}}); }
  static void Error(std::string message) { Write({LogType::Error, std::move(message), {}}); }
  /// Logs the exception that is being handled.
  static void CurrentException(const char* where);

  static Subscription Subscribe(std::function<void(const LogEntry&)> listener);
};

/// Runs foreign code; an exception is logged and the frame goes on.
template <class Callable>
void Guarded(const char* where, Callable&& callable) {
  try {
    callable();
  } catch (...) {
    Log::CurrentException(where);
  }
}

}  // namespace bedside
