/// What the operating system says about the device and the process. Any call may throw.
#pragma once

#include <cstdint>
#include <string>

namespace bedside {

class IDeviceFacts {
 public:
  virtual ~IDeviceFacts() = default;

  virtual std::string Model() = 0;
  virtual std::string OperatingSystem() = 0;
  virtual std::string UniqueId() = 0;
  virtual std::string PerformanceClass() = 0;
  /// The English name of the system's language, such as "German", or "Unknown".
  virtual std::string LanguageName() = 0;
  /// The locale's language code, such as "de".
  virtual std::string LanguageCode() = 0;
  /// How the internet can be reached, in words for the log.
  virtual std::string Reachability() = 0;
  virtual int64_t MillisecondsSinceProcessStart() = 0;
  virtual int64_t MillisecondsSinceActivityCreation() = 0;
};

}  // namespace bedside
