/// Stand-ins for the services that are told what happens: the partner platform, analytics, crashes and attribution.
#pragma once

#include "kit/sdk/attribution.h"
#include "kit/sdk/crash_reporting.h"
#include "kit/sdk/event_analytics.h"
#include "kit/sdk/partner_platform.h"
#include "standins/stand_in.h"

namespace bedside {

class PartnerStandIn final : public IPartnerPlatform, public StandIn {
 public:
  explicit PartnerStandIn(CallLog& log) : StandIn(log, "partner") {}

  void Init(const std::string& app_token, const std::string& game_id) override;
  void SendEvent(const PartnerEvent& event) override;
  /// The device's clock as it has moved since the last launch, but never back, and forward by a week at most.
  int64_t OfflineTime() override;
};

class AnalyticsStandIn : public IEventAnalytics, public StandIn {
 public:
  explicit AnalyticsStandIn(CallLog& log) : StandIn(log, "analytics") {}

  void CheckDependencies(std::function<void(std::string)> answer) override;
  void EnableDebugLogging() override { Record("EnableDebugLogging"); }
  void SetUserId(const std::string& id) override { Record("SetUserId", {{"id", id}}); }
  void SetConsent(const AnalyticsConsent& consent) override;
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
};

class CrashReportingStandIn final : public ICrashReporting, public ICloudFunctions, public StandIn {
 public:
  explicit CrashReportingStandIn(CallLog& log) : StandIn(log, "crash_reporting") {}

  bool IsCollectionEnabled() override { return true; }
  void Log(const std::string& line) override { Record("Log", {{"message", line}}); }
  void RecordNonFatal(const Failure& failure) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void Call(const std::string& function, const Arguments& arguments) override;
};

/// Finds that every installation came of its own accord, and says so in the first launch.
class AttributionStandIn : public IAttribution, public StandIn {
 public:
  explicit AttributionStandIn(CallLog& log) : StandIn(log, "attribution") {}

  void AddGlobalParameter(const std::string& key, const std::string& value) override;
  void Start(AttributionSetup setup) override;
  void AskEnabled(std::function<void(bool)> answer) override;
  void AskDeviceId(std::function<void(std::string)> answer) override;
  void AskAttribution(std::function<void(std::optional<Attribution>)> answer) override;
  void TrackEvent(const std::string& token) override { Record("TrackEvent", {{"token", token}}); }
  void TrackAdRevenue(const AttributedAdRevenue& revenue) override;

  std::string device_id = "local-device";
  Attribution attribution{.network = "Organic"};
};

}  // namespace bedside
