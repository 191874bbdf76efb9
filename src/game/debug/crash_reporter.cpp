/*
 * Hands key and value pairs to the crash reporting service through the logger's guard, and records
 * the build number as soon as its component is created.
 */
#include "game/debug/crash_reporter.h"

#include "game/foundation/game_manager.h"
#include "kit/logging/logger.h"
#include "kit/sdk/crash_reporting.h"
#include "kit/tavrix.h"

namespace bedside {

void CrashReporter::Set(const std::string& key, const std::string& value) {
  Tavrix::Logger().Guard(Tavrix::LoggerOrigin, "Crash reporting failure",
                         [&] { Service<ICrashReporting>()->SetCustomKey(key, value); });
}

void RunCs::OnCreate() { CrashReporter::Set("BuildNumber", GameManager::GetBuildNumber()); }

}  // namespace bedside
