/// Where the kit's log lines go: the console, crash reporting and analytics.
#pragma once

#include <atomic>

#include "kit/logging/logger.h"

namespace bedside {

class IAnalyticsService;
class ICrashReporting;

/// Falls silent once the kit is initialised, except on a debug device.
class ConsoleLoggerOutput final : public ILoggerOutput {
 public:
  ConsoleLoggerOutput(const std::atomic<bool>& kit_initialized, const std::atomic<bool>& debug_device)
      : kit_initialized_(kit_initialized), debug_device_(debug_device) {}

  void Log(const std::string& message) override;
  void LogWarning(const std::string& message) override;
  void LogError(const std::string& message, const std::optional<Failure>& ex) override;

 private:
  bool IsOn() const { return !kit_initialized_ || debug_device_; }

  const std::atomic<bool>& kit_initialized_;
  const std::atomic<bool>& debug_device_;
};

class CrashlyticsLoggerOutput final : public ILoggerOutput {
 public:
  explicit CrashlyticsLoggerOutput(ICrashReporting& crash_reporting) : crash_reporting_(crash_reporting) {}

  void LogError(const std::string& message, const std::optional<Failure>& ex) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;

 private:
  ICrashReporting& crash_reporting_;
};

/// Turns each error into an exception event, once the kit is initialised.
class AnalyticsLoggerOutput final : public ILoggerOutput {
 public:
  /// While one is in scope, errors on its thread make no event. Handling an exception event can fail in turn, and
  /// reporting that failure the same way would never end.
  class Mute {
   public:
    explicit Mute(bool muted = true);
    ~Mute();
    Mute(const Mute&) = delete;

    static bool IsOn();

   private:
    bool was_muted_;
  };

  AnalyticsLoggerOutput(IAnalyticsService& analytics, const std::atomic<bool>& kit_initialized)
      : analytics_(analytics), kit_initialized_(kit_initialized) {}

  void LogError(const std::string& message, const std::optional<Failure>& ex) override;

 private:
  IAnalyticsService& analytics_;
  const std::atomic<bool>& kit_initialized_;
};

}  // namespace bedside
