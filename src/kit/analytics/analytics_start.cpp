/// What happens once the analytics service reports itself usable.
#include "kit/analytics/analytics_start.h"

#include "engine/io/preferences.h"
#include "kit/analytics/event_builder.h"
#include "kit/analytics/load_tracking.h"
#include "kit/logging/logger_outputs.h"
#include "kit/sdk/crash_reporting.h"
#include "kit/services/ulid.h"
#include "kit/tavrix.h"
#include "kit/threading/dispatcher.h"

namespace bedside {
namespace {

// Makes the analytics service usable from the first frame on. OnFirstFrame asks for a dependency
// check, whose answer reaches FinishStart on the main thread. If the service is not available, the
// start ends there with a logged error. Otherwise the user id and the custom keys are set, then
// the ready flag, and after it the log outputs are added.
constexpr const char* kUserIdKey = "Tavrix_FirebaseUserId";

/// Each step on its own, so that one failing service does not keep the other from starting.
template <class Call>
void Step(Call&& call) {
  Tavrix::Logger().Guard(FirebaseInit::LoggerOrigin, "Firebase init failure", call);
}

void SetupUserId() {
  // The id is made once and saved at once, so later runs find the same one.
  if (!Preferences::HasKey(kUserIdKey)) {
    Preferences::SetString(kUserIdKey, Ulid::NewUlid().ToString());
    Preferences::Save();
  }
  const std::string id = Preferences::GetString(kUserIdKey);
  Service<IEventAnalytics>()->SetUserId(id);
  Tavrix::Logger().SetCustomKey("user_id", id);
}

void FinishStart(const std::string& status, float start_time, const std::atomic<bool>& kit_initialized) {
  ILoggerService& logger = Tavrix::Logger();
  if (status != IEventAnalytics::kAvailable) {
    const std::string message = "Could not resolve all Firebase dependencies: " + status;
    logger.LogError(FirebaseInit::LoggerOrigin, message, Failure::Of(message));
    return;
  }
  if (Tavrix::IsDebugDevice()) {
    Step([] { Service<IEventAnalytics>()->EnableDebugLogging(); });
    logger.SetCustomKey("Environment", "Debug");
  }
  Step(SetupUserId);
  logger.SetCustomKey("Platform", TavrixUtils::PlatformName());
  Step([&] { logger.SetCustomKey("PerformanceClass", ApplicationUtils::GetDevicePerformanceClass()); });
  // Set after the user id step has run, whether or not that step succeeded. Crash reports for
  // exception events also wait for this flag.
  FirebaseEventBuilder::FirebaseReady() = true;
  Step([&] { logger.AddOutput(std::make_unique<CrashlyticsLoggerOutput>(*Service<ICrashReporting>())); });
  logger.AddOutput(std::make_unique<AnalyticsLoggerOutput>(Tavrix::Analytics(), kit_initialized));
  ReportSubsystemLoaded("Firebase initialized", {"Firebase", FirebaseInit::FirebaseVersion, start_time});
}

}  // namespace

void FirebaseInit::OnFirstFrame() {
  // The start time is taken before the check, so the reported load includes the wait for the
  // answer. The lambda holds the flag itself and not this component, so only the flag has to
  // outlive the wait.
  const auto finish = [start_time = TimeUtils::GetSecondsSinceProcessStarted(), &initialized = kit_initialized_](
                          const std::string& status) { FinishStart(status, start_time, initialized); };
  Step([&] { Service<IEventAnalytics>()->CheckDependencies(Tavrix::Threading().OnMainThread(finish)); });
}

}  // namespace bedside
