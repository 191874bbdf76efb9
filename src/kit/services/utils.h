/// Small facts about the process, the device and the platform.
#pragma once

#include <optional>
#include <string>

namespace bedside {

/// Both log a failure and answer 0.
struct TimeUtils {
  static float GetSecondsSinceProcessStarted();
  static float GetSecondsSinceActivityCreation();
};

/// A failure reaches the caller.
struct ApplicationUtils {
  static std::string GetDevicePerformanceClass();
  static std::string GetSystemLanguage();
  static bool IsUIApplicationStateActive() { return true; }
};

struct TavrixUtils {
  static const char* PlatformName() { return "android"; }
  /// A phone has no program to run commands with, so this logs an error and gives nothing.
  static std::optional<std::string> Exec(const std::string& command);
};

}  // namespace bedside
