/// The crash-reporting service, and the cloud functions that take exception reports.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/sdk/failure.h"

namespace bedside {

/// May be called from any thread.
class ICrashReporting {
 public:
  virtual ~ICrashReporting() = default;

  virtual bool IsCollectionEnabled() = 0;
  /// A line that later reports carry along.
  virtual void Log(const std::string& line) = 0;
  virtual void RecordNonFatal(const Failure& failure) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

class ICloudFunctions {
 public:
  using Arguments = std::vector<std::pair<std::string, std::string>>;

  virtual ~ICloudFunctions() = default;

  /// Starts the call; nobody waits for its result.
  virtual void Call(const std::string& function, const Arguments& arguments) = 0;
};

}  // namespace bedside
