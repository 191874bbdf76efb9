/// Filters, rate-limits and sends exception reports.
#include "kit/logging/exception_tracker.h"

#include <algorithm>

#include "engine/core/per_app.h"
#include "engine/core/time.h"
#include "kit/logging/logger_outputs.h"
#include "kit/partner/partner_state.h"
#include "kit/services/utils.h"
#include "kit/settings/app_settings.h"
#include "kit/tavrix.h"

namespace bedside {
namespace {

/// The number that the remote configuration uses for a log type.
int RemoteNumberOf(LogType type) {
  // Exceptions leave the switch and get 4. These numbers are compared with the entries of
  // `_targetTypes`, so changing one here changes what a given list selects: {0, 4} takes errors
  // and exceptions and skips warnings.
  switch (type) {
    case LogType::Error: return 0;
    case LogType::Warning: return 2;
    case LogType::Info: return 3;
    case LogType::Exception: break;
  }
  return 4;
}

}  // namespace

FirebaseExceptionReport FirebaseExceptionReport::BuildReport(const std::string& condition,
                                                             const std::string& stackTrace, double date) {
  // The cast drops the fraction of the time, so 12.9 becomes "12"; `std::to_string` on the double
  // itself would give "12.900000".
  return {.AppId = Tavrix::Settings().config.app.name,
          .Platform = TavrixUtils::PlatformName(),
          .AppVersion = Playvorn::appVersion(),
          .TavrixVersion = Tavrix::Version,
          .Message = condition,
          .StackTrace = stackTrace,
          .TimeStamp = std::to_string(static_cast<int64_t>(date)),
          .ClientId = PartnerState::Get().deviceId};
}

std::string FirebaseExceptionReport::Render() const {
  return Json::MakeObject({{"AppId", AppId},
                           {"Platform", Platform},
                           {"AppVersion", AppVersion},
                           {"TavrixVersion", TavrixVersion},
                           {"Message", Message},
                           {"StackTrace", StackTrace},
                           {"TimeStamp", TimeStamp},
                           {"ClientId", ClientId}})
      .Dump();
}

ICloudFunctions::Arguments FirebaseExceptionReport::RenderToDictionary() const {
  return {{"app_id", AppId},
          {"platform", Platform},
          {"app_version", AppVersion},
          {"tavrix_version", TavrixVersion},
          {"message", Message},
          {"stack_trace", StackTrace},
          {"client_timestamp", TimeStamp},
          {"client_id", ClientId}};
}

void TavrixExceptionTracker::Init(int timeout, std::vector<int> targetTypes) {
  // Both settings must be in place before the inbox exists, because its filter reads
  // `_targetTypes` on whichever thread logs.
  _timeout = timeout;
  _targetTypes = std::move(targetTypes);
  inbox_.emplace([this](const LogEntry& entry) {
    // What is logged about a report, or about an exception event, would keep the reports coming for ever.
    if (reporting_ || AnalyticsLoggerOutput::Mute::IsOn()) return false;
    return std::ranges::count(_targetTypes, RemoteNumberOf(entry.type)) > 0;
  });
}

void TavrixExceptionTracker::Disable() {
  // Without an inbox `OnFrame` returns early, and the entries still waiting in `_storage` are
  // discarded unsent.
  inbox_.reset();
  _storage.clear();
  SetEnabled(false);
}

void TavrixExceptionTracker::OnFrame() {
  if (!inbox_) return;
  for (LogEntry& entry : inbox_->Take()) {
    // Until `ReportStored` has run, entries wait here with the time of the frame that collected
    // them.
    if (!started_up_) {
      _storage.push_back({std::move(entry), Time::DeviceClock()});
    } else if (Time::RealtimeSinceStartup() - _lastEventTimestamp > _timeout) {
      // Entries inside the window are dropped, not queued. With a timeout of 10 and the last
      // report at 100, an entry at 105 is lost, while one at 111 is sent and opens a new window.
      _lastEventTimestamp = Time::RealtimeSinceStartup();
      HandleError(entry, Time::DeviceClock());
    }
  }
}

void TavrixExceptionTracker::ReportStored() {
  // Must run while `started_up_` is still false, so that entries left in the inbox join `_storage`
  // instead of meeting the rate limit.
  OnFrame();
  started_up_ = true;
  // The key is the type's position in `_targetTypes`: with {4, 0} exceptions go before errors. A
  // stable sort keeps the order within a type.
  std::ranges::stable_sort(_storage, {}, [this](const ExceptionStorageEntry& stored) {
    return std::ranges::find(_targetTypes, RemoteNumberOf(stored.entry.type));
  });
  for (const ExceptionStorageEntry& stored : std::exchange(_storage, {})) HandleError(stored.entry, stored.Time);
}

void TavrixExceptionTracker::HandleError(const LogEntry& entry, double time) {
  // While this is set, the inbox filter refuses entries from every thread. `Guard` catches what
  // the call throws, so the flag is cleared after a failure too.
  reporting_ = true;
  Tavrix::Logger().Guard(LoggerServiceConfig::LoggerOrigin, "Error processing exception report", [&] {
    const auto report = FirebaseExceptionReport::BuildReport(entry.message, entry.trace, time);
    Service<ICloudFunctions>()->Call("exceptionReceiver", report.RenderToDictionary());
  });
  reporting_ = false;
}

}  // namespace bedside
