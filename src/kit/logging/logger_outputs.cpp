/// What each output does with a line.
#include "kit/logging/logger_outputs.h"

#include "engine/core/log.h"
#include "kit/analytics/analytics.h"
#include "kit/analytics/events.h"
#include "kit/sdk/crash_reporting.h"

namespace bedside {
namespace {

// Kept in initialised thread storage: this linker lays an uninitialised one out between the segments, where the
// loader cannot protect it, whenever the code happens to end just short of a page.
thread_local bool events_heard = true;

}  // namespace

void ConsoleLoggerOutput::Log(const std::string& message) {
  if (IsOn()) Log::Info(message);
}

void ConsoleLoggerOutput::LogWarning(const std::string& message) {
  if (IsOn()) Log::Warning(message);
}

void ConsoleLoggerOutput::LogError(const std::string& message, const std::optional<Failure>& ex) {
  if (IsOn()) Log::Error(message + " " + (ex ? ex->message : ""));
}

void CrashlyticsLoggerOutput::LogError(const std::string& message, const std::optional<Failure>& ex) {
  if (ex) {
    crash_reporting_.RecordNonFatal(*ex);
  } else {
    crash_reporting_.Log(message);
  }
}

void CrashlyticsLoggerOutput::SetCustomKey(const std::string& key, const std::string& value) {
  crash_reporting_.SetCustomKey(key, value);
}

AnalyticsLoggerOutput::Mute::Mute(bool muted) : was_muted_(!events_heard) { events_heard = events_heard && !muted; }
AnalyticsLoggerOutput::Mute::~Mute() { events_heard = !was_muted_; }
bool AnalyticsLoggerOutput::Mute::IsOn() { return !events_heard; }

void AnalyticsLoggerOutput::LogError(const std::string& message, const std::optional<Failure>& ex) {
  if (kit_initialized_ && events_heard) analytics_.TrackEvent(TavrixExceptionEvent{ex, message});
}

}  // namespace bedside
