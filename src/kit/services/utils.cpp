/// Asks the device for its facts.
#include "kit/services/utils.h"

#include "engine/core/log.h"
#include "engine/core/per_app.h"
#include "kit/logging/logger.h"
#include "kit/sdk/device_facts.h"
#include "kit/tavrix.h"

namespace bedside {
namespace {

// The getter runs inside the try together with the service look-up, so a failure in either is
// logged and gives 0. The cast comes before the division to keep the fraction: 1500 milliseconds
// give 1.5, where whole numbers would give 1. A float holds every whole millisecond up to
// 16,777,216, about 4.6 hours; longer ages are rounded.
float AgeInSeconds(int64_t (IDeviceFacts::*milliseconds)(), const char* failure_prefix) {
  try {
    return static_cast<float>((Service<IDeviceFacts>()->*milliseconds)()) / 1000;
  } catch (...) {
    // Message and prefix are joined as they stand, so the prefix has to bring its own trailing
    // space.
    Tavrix::Logger().LogError("TimeUtils", failure_prefix + Failure::Current().message);
    return 0;
  }
}

}  // namespace

float TimeUtils::GetSecondsSinceProcessStarted() {
  return AgeInSeconds(&IDeviceFacts::MillisecondsSinceProcessStart, "GetSecondsSinceProcessStarted  ");
}

float TimeUtils::GetSecondsSinceActivityCreation() {
  return AgeInSeconds(&IDeviceFacts::MillisecondsSinceActivityCreation, "MillisecondsSinceActivityCreation ");
}

std::string ApplicationUtils::GetDevicePerformanceClass() { return Service<IDeviceFacts>()->PerformanceClass(); }

std::string ApplicationUtils::GetSystemLanguage() { return Service<IDeviceFacts>()->LanguageCode(); }

std::optional<std::string> TavrixUtils::Exec(const std::string& command) {
  Log::Info("Executing [  \"" + command + "\"]");
  Log::Error("Exec error [the program name is empty]");
  return std::nullopt;
}

}  // namespace bedside
