/// How each report is written to the call log.
#include "standins/reporting_stand_ins.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/io/preferences.h"

namespace bedside {
namespace {

constexpr const char* kHighestTimeKey = "standin.highest_time";
constexpr const char* kAttributedKey = "standin.attributed";

struct ParameterToJson {
  Json operator()(std::monostate) const { return {}; }
  Json operator()(const auto& value) const { return value; }
};

}  // namespace

void PartnerStandIn::Init(const std::string& /*app_token*/, const std::string& game_id) {
  Record("Init", {{"game_id", game_id}});  // The token is a secret.
}

void PartnerStandIn::SendEvent(const PartnerEvent& event) {
  Record("SendEvent", {{"name", event.eventName},
                       {"level", event.level},
                       {"stage", event.stage},
                       {"context", event.context},
                       {"app_version", event.appVersion},
                       {"device", event.device},
                       {"device_id", event.deviceId},
                       {"advertising_id", event.deviceIDFA},
                       {"os", event.deviceOS},
                       {"fps", event.fps},
                       {"source", event.source},
                       {"campaign", event.campaign}});
}

int PartnerStandIn::OfflineTime() {
  Enter("OfflineTime");
  const auto clock = static_cast<int>(std::clamp<double>(Time::DeviceClock(), 0, std::numeric_limits<int>::max()));
  const int time = std::max(clock, Preferences::GetInt(kHighestTimeKey));
  Preferences::SetInt(kHighestTimeKey, time);
  return time;
}

void AnalyticsStandIn::CheckDependencies(std::function<void(std::string)> answer) {
  Enter("CheckDependencies");
  Answer("CheckDependencies", [answer](bool ok) { answer(ok ? kAvailable : "Unavailable"); });
}

void AnalyticsStandIn::SetConsent(const AnalyticsConsent& consent) {
  Record("SetConsent", {{"ad_storage", consent.ad_storage},
                        {"analytics_storage", consent.analytics_storage},
                        {"ad_user_data", consent.ad_user_data},
                        {"ad_personalization", consent.ad_personalization}});
}

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  std::vector<Json::Member> members;
  for (const auto& [key, value] : parameters) members.emplace_back(key, std::visit(ParameterToJson(), value));
  Record("LogEvent", {{"name", name}, {"parameters", Json::MakeObject(std::move(members))}});
}

void CrashReportingStandIn::RecordNonFatal(const Failure& failure) {
  Record("RecordNonFatal", {{"type", failure.type}, {"message", failure.message}, {"trace", failure.stack_trace}});
}

void CrashReportingStandIn::SetCustomKey(const std::string& key, const std::string& value) {
  Record("SetCustomKey", {{"key", key}, {"value", value}});
}

void CrashReportingStandIn::Call(const std::string& function, const Arguments& arguments) {
  Record("Call", {{"function", function}, {"data", Json::MakeObject({arguments.begin(), arguments.end()})}});
}

void AttributionStandIn::AddGlobalParameter(const std::string& key, const std::string& value) {
  Record("AddGlobalParameter", {{"key", key}, {"value", value}});
}

void AttributionStandIn::Start(AttributionSetup setup) {
  Record("Start", {{"production", setup.production}});
  Answer("Start", [this, setup = std::move(setup)](bool ok) {
    if (!ok) return;
    setup.session_succeeded(device_id);
    if (Preferences::HasKey(kAttributedKey)) return;
    Preferences::SetInt(kAttributedKey, 1);
    setup.attribution_changed(attribution);
  });
}

void AttributionStandIn::AskEnabled(std::function<void(bool)> answer) {
  Enter("AskEnabled");
  Answer("AskEnabled", std::move(answer));
}

void AttributionStandIn::AskDeviceId(std::function<void(std::string)> answer) {
  Enter("AskDeviceId");
  Answer("AskDeviceId", [this, answer](bool ok) { answer(ok ? device_id : ""); });
}

void AttributionStandIn::AskAttribution(std::function<void(std::optional<Attribution>)> answer) {
  Enter("AskAttribution");
  Answer("AskAttribution", [this, answer](bool ok) { answer(ok ? std::optional(attribution) : std::nullopt); });
}

void AttributionStandIn::TrackAdRevenue(const AttributedAdRevenue& revenue) {
  Record("TrackAdRevenue", {{"source", revenue.source},
                            {"amount", revenue.amount},
                            {"currency", revenue.currency},
                            {"network", revenue.network},
                            {"ad_unit", revenue.ad_unit},
                            {"placement", revenue.placement}});
}

}  // namespace bedside
