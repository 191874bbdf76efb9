/// How each report is written to the call log.
#include "standins/reporting_stand_ins.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/per_app.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"

namespace bedside {
namespace {

/// Where the partner's clock stood at the last answer, or when the game last paused or quit, and the device's then.
constexpr const char* kClockKey = "standin.clock";
constexpr const char* kDeviceClockKey = "standin.device_clock";
/// What an older version kept: the highest answer, which a clock set far ahead once could pin for good.
constexpr const char* kHighestTimeKey = "standin.highest_time";
/// The most that the clock moves between two launches, however far ahead the device's clock was set.
constexpr int64_t kLongestJumpSeconds = 7 * 24 * 60 * 60;
// Only its presence counts. The value is never read.
constexpr const char* kAttributedKey = "standin.attributed";

// Converting a double outside the range of int64_t is undefined, hence the clamp. Stopping at half
// the maximum leaves room to add the jump and the time played.
int64_t DeviceSeconds() {
  return static_cast<int64_t>(std::clamp<double>(Time::DeviceClock(), 0, std::numeric_limits<int64_t>::max() / 2));
}

// The whole text must be one number. A missing entry, trailing characters or an overflow all give
// nullopt, so OfflineTime falls back instead of counting from half a number.
std::optional<int64_t> SavedSeconds(const char* key) {
  const std::string text = Preferences::GetString(key);
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seconds;
}

/// Keeps the clock where it stands when the game pauses or quits, so that the time played counts at the next launch
/// even when the device's clock has been set back meanwhile.
class StandInClock final : public System {
 public:
  // Restarts the count from this answer and saves it at once, so that a run which ends without a
  // pause or a quit still leaves it behind.
  void Answered(int64_t time) {
    answer_ = time;
    answered_at_ = Time::RealtimeSinceStartup();
    Keep();
  }
  void OnPause() override { Keep(); }
  void OnQuit() override { Keep(); }

 private:
  void Keep() {
    // Until OfflineTime has answered in this run there is nothing to count from, and what the last
    // run saved must stay.
    if (!answer_) return;
    // Measured from startup and not by the device's clock, so changing that clock during play does
    // not alter the result. An answer of 1000 given 90.7 seconds ago is kept as 1090.
    const auto since = static_cast<int64_t>(Time::RealtimeSinceStartup() - answered_at_);
    Preferences::SetString(kClockKey, std::to_string(*answer_ + since));
    // Saved together with the clock, since the next launch adds only what the device's clock has
    // gained on this value.
    Preferences::SetString(kDeviceClockKey, std::to_string(DeviceSeconds()));
  }

  std::optional<int64_t> answer_;
  double answered_at_ = 0;
};

// A parameter without a value becomes an empty Json. The others go through Json's own conversions,
// so a new alternative in the variant needs one there.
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

// Asking also changes what is saved: each answer becomes the start of the next, within a run too.
// The saved pair comes first, then the older version's value, then the bare device clock, as at a
// first launch.
int64_t PartnerStandIn::OfflineTime() {
  Enter("OfflineTime");
  const int64_t device = DeviceSeconds();
  const std::optional<int64_t> clock = SavedSeconds(kClockKey), device_then = SavedSeconds(kDeviceClockKey);
  int64_t time = device;
  if (clock && device_then) {
    // With a clock of 1000 saved at device time 5000, a device now at 5600 gives 1600. One set
    // back to 4000 gives 1000, and one set a month ahead gives 1000 + 604800.
    time = *clock + std::clamp<int64_t>(device - *device_then, 0, kLongestJumpSeconds);
  } else if (Preferences::HasKey(kHighestTimeKey)) {
    // Takes the later of the two, so that the change from the older version does not turn the time
    // back.
    time = std::max<int64_t>(device, Preferences::GetInt(kHighestTimeKey));
  }
  // Removed whichever branch ran, so the old value can count once at most.
  Preferences::DeleteKey(kHighestTimeKey);
  PerApp<StandInClock>().Answered(time);
  return time;
}

void AnalyticsStandIn::CheckDependencies(std::function<void(std::string)> answer) {
  Enter("CheckDependencies");
  // The name must be the same as in Enter, because `trouble` is looked up by it both times: here
  // for Fail and Silence, there for Throw.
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
  // The parameters are nested, so one that is named "service" or "call" cannot clash with the
  // members that Record puts in front.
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

// Only the environment is logged. The setup moves into the answer because its callbacks are first
// needed a frame later.
void AttributionStandIn::Start(AttributionSetup setup) {
  Record("Start", {{"production", setup.production}});
  Answer("Start", [this, setup = std::move(setup)](bool ok) {
    // A failed start reports nothing and leaves no mark, so the next launch that succeeds still
    // delivers the attribution.
    if (!ok) return;
    // Read when the answer is delivered, so a value set after Start but before the next frame
    // still counts.
    setup.session_succeeded(device_id);
    if (Preferences::HasKey(kAttributedKey)) return;
    // Marked before the callback runs, so that a callback which throws is not called again at the
    // next launch.
    Preferences::SetInt(kAttributedKey, 1);
    setup.attribution_changed(attribution);
  });
}

void AttributionStandIn::AskEnabled(std::function<void(bool)> answer) {
  Enter("AskEnabled");
  // Success itself is the answer, so Trouble::Fail makes attribution report that it is disabled.
  Answer("AskEnabled", std::move(answer));
}

void AttributionStandIn::AskDeviceId(std::function<void(std::string)> answer) {
  Enter("AskDeviceId");
  Answer("AskDeviceId", [this, answer](bool ok) { answer(ok ? device_id : ""); });
}

void AttributionStandIn::AskAttribution(std::function<void(std::optional<Attribution>)> answer) {
  Enter("AskAttribution");
  // A failure gives no attribution at all, which the caller can tell from an organic one.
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
