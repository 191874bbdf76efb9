/// Sends errors of the engine's log to a cloud function, when the remote configuration asks for it.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "kit/logging/log_inbox.h"
#include "kit/sdk/crash_reporting.h"

namespace bedside {

struct FirebaseExceptionReport {
  /// `date` is in Unix seconds.
  static FirebaseExceptionReport BuildReport(const std::string& condition, const std::string& stackTrace, double date);

  std::string Render() const;
  ICloudFunctions::Arguments RenderToDictionary() const;

  std::string AppId, Platform, AppVersion, TavrixVersion, Message, StackTrace, TimeStamp, ClientId;
};

class TavrixExceptionTracker final : public Component {
 public:
  /// `timeout` is the least number of seconds between two reports; `targetTypes` as in `ExceptionTracking`.
  void Init(int timeout, std::vector<int> targetTypes);
  void Disable();
  /// Reports, type by type and without the rate limit, what was logged while the kit started.
  void ReportStored();

  void OnFrame() override;

 private:
  struct ExceptionStorageEntry {
    LogEntry entry;
    double Time = 0;
  };

  void HandleError(const LogEntry& entry, double time);

  int _timeout = 0;
  double _lastEventTimestamp = 0;
  std::vector<int> _targetTypes;
  std::vector<ExceptionStorageEntry> _storage;
  std::atomic<bool> reporting_ = false;
  bool started_up_ = false;
  std::optional<LogInbox> inbox_;
};

}  // namespace bedside
