/// The kit's logger: it formats a line once and hands it to each of its outputs, from any thread.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/sdk/failure.h"

namespace bedside {

class ILoggerOutput {
 public:
  virtual ~ILoggerOutput() = default;

  virtual void Log(const std::string& /*message*/) {}
  virtual void LogWarning(const std::string& /*message*/) {}
  virtual void LogError(const std::string& message, const std::optional<Failure>& ex) = 0;
  virtual void SetCustomKey(const std::string& /*key*/, const std::string& /*value*/) {}
};

class ILoggerService {
 public:
  virtual ~ILoggerService() = default;

  virtual void Log(std::string_view origin, std::string_view message) = 0;
  virtual void LogWarning(std::string_view origin, std::string_view message) = 0;
  virtual void LogError(std::string_view origin, std::string_view message, const std::optional<Failure>& ex = {}) = 0;
  /// Custom keys travel with crash reports. An output that joins later still receives them all.
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void AddOutput(std::unique_ptr<ILoggerOutput> output) = 0;

  /// Runs `call`. What it throws is logged as `message` and goes no further. Returns whether it succeeded.
  template <class Call>
  bool Guard(std::string_view origin, std::string_view message, Call&& call) {
    try {
      call();
      return true;
    } catch (...) {
      LogError(origin, message, Failure::Current());
      return false;
    }
  }
};

struct LoggerServiceConfig {
  static constexpr const char* LoggerOrigin = "LoggerService";
};

class LoggerService final : public ILoggerService {
 public:
  static std::string FormatMessage(std::string_view origin, std::string_view message);

  void Log(std::string_view origin, std::string_view message) override;
  void LogWarning(std::string_view origin, std::string_view message) override;
  void LogError(std::string_view origin, std::string_view message, const std::optional<Failure>& ex = {}) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void AddOutput(std::unique_ptr<ILoggerOutput> output) override;

 private:
  template <class Call>
  void ForEachOutput(Call&& call);

  // Recursive, because whoever listens to an output may log in turn.
  std::recursive_mutex _lock;
  std::vector<std::unique_ptr<ILoggerOutput>> _outputs;
  std::map<std::string, std::string> _customKeys;
};

}  // namespace bedside
