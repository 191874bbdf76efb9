/// The analytics service, which receives named events with typed parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace bedside {

struct EventParameter {
  std::string name;
  /// The first alternative is an absent text.
  std::variant<std::monostate, std::string, int64_t, double> value;
};

struct AnalyticsConsent {
  bool ad_storage = false;
  bool analytics_storage = false;
  bool ad_user_data = false;
  bool ad_personalization = false;
};

class IEventAnalytics {
 public:
  /// The status that says the service can be used; any other one names what is missing.
  static constexpr const char* kAvailable = "Available";

  virtual ~IEventAnalytics() = default;

  /// The answer may come on any thread.
  virtual void CheckDependencies(std::function<void(std::string status)> answer) = 0;
  virtual void EnableDebugLogging() = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetConsent(const AnalyticsConsent& consent) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace bedside
