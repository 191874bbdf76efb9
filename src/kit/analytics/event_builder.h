/// Builds one event for the analytics service, and holds events back until that service is ready.
#pragma once

#include <atomic>
#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "kit/analytics/analytics.h"
#include "kit/analytics/analytics_context.h"
#include "kit/sdk/event_analytics.h"

namespace bedside {

struct LevelProgress;
struct LoadTimeInfoEvent;

/// Main thread only, but for the `FirebaseReady` flag.
class FirebaseEventBuilder {
 public:
  static FirebaseEventBuilder Handle(std::string eventName, IAnalyticsEvent::IExtender* extender = nullptr);
  static std::atomic<bool>& FirebaseReady();

  /// Cut to 100 characters.
  FirebaseEventBuilder& AddParameter(std::string name, const std::optional<std::string>& text);
  FirebaseEventBuilder& AddParameter(std::string name, double value);
  /// A bool is sent as the text "true" or "false".
  template <std::integral T>
  FirebaseEventBuilder& AddParameter(std::string name, T value) {
    if constexpr (std::same_as<T, bool>) return AddParameter(std::move(name), value ? "true" : "false");
    parameters.push_back({std::move(name), static_cast<int64_t>(value)});
    return *this;
  }

  FirebaseEventBuilder& WithGameContext(const GameContext& game);
  FirebaseEventBuilder& WithSessionContext(const SessionContext& session);
  FirebaseEventBuilder& WithLevelContext(const LevelContext& level);
  FirebaseEventBuilder& WithEngineVersion();
  FirebaseEventBuilder& WithLocaleInfo();
  FirebaseEventBuilder& LoadTimeInfo(const LoadTimeInfoEvent& time);
  FirebaseEventBuilder& ConsentInfo(const std::optional<std::string>& cmpStatus, const std::string& attStatus);
  FirebaseEventBuilder& OnLevel(std::optional<int> level);
  FirebaseEventBuilder& WithProgress(const std::optional<LevelProgress>& progress);
  FirebaseEventBuilder& WithFailReason(const std::optional<std::string>& reason);
  FirebaseEventBuilder& ADPlatform() { return AddParameter("ad_platform", "applovinmax"); }
  FirebaseEventBuilder& AdFormat(AdType type);
  FirebaseEventBuilder& Placement(const std::string& id) { return AddParameter("placement_id", id); }
  FirebaseEventBuilder& AdRequestId(int id) { return AddParameter("ad_request_id", id); }
  FirebaseEventBuilder& AdLoadTime(double seconds) { return AddParameter("ad_load_time", seconds); }
  FirebaseEventBuilder& AdShowTime(double seconds) { return AddParameter("ad_show_time", seconds); }
  FirebaseEventBuilder& CountryCode();
  FirebaseEventBuilder& AdInfo(const std::optional<MediatedAd>& ad, const std::string& creativeReviewId);
  FirebaseEventBuilder& AdExperiment(const std::optional<MediatedAd>& ad);

  /// Sends the event, after any that were held back; or holds it back too. Throws what the service throws.
  void LogEvent();

 private:
  explicit FirebaseEventBuilder(std::string name) : eventName(std::move(name)) {}

  std::string eventName;
  std::vector<EventParameter> parameters;
};

/// The format as it is written inside event names.
const char* AsStatValue(AdType type);
/// The format as the "ad_format" parameter has it.
const char* AsAdFormatValue(AdType type);

}  // namespace bedside
