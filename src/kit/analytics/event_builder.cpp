/// The parameter groups that analytics events share, and the queue in front of the service.
#include "kit/analytics/event_builder.h"

#include <deque>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "kit/analytics/events.h"
#include "kit/sdk/ad_mediation.h"
#include "kit/sdk/device_facts.h"
#include "kit/tavrix.h"

namespace bedside {
namespace {

// Counted in characters, so the cut text may be longer than 100 bytes.
constexpr size_t kMaxTextLength = 100;

// An event held back with its parameters already worked out. Times, ids and config versions are
// those of the moment it was built, not of the moment it is sent.
struct FirebaseEvent {
  std::string Name;
  std::vector<EventParameter> Parameters;
};

// One instance per application. Just `ready` is atomic: the deque has no lock, so it must stay on
// the main thread.
struct ReadyQueue {
  std::atomic<bool> ready = false;
  std::deque<FirebaseEvent> events;
};

/// Counts characters, not bytes, so that the cut leaves valid UTF-8.
std::string FirstCharacters(const std::string& text, size_t count) {
  for (size_t at = 0; at < text.size(); ++at) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte starts a character.
    const bool starts_character = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    // The cut comes at the start of the first character beyond `count`. With a count of 2, "aéb"
    // uses up the count on "a" and on the first byte of "é", skips its second byte, and stops at
    // "b" with the three bytes of "aé".
    if (starts_character && count-- == 0) return text.substr(0, at);
  }
  return text;
}

}  // namespace

const char* AsStatValue(AdType type) { return PerAdType<const char*>{{"banner", "inter", "reward", "mrec"}}[type]; }

// Differs from `AsStatValue` in more than spelling: the fourth type is "mrec" in event names but
// counts as "banner" here.
const char* AsAdFormatValue(AdType type) {
  return PerAdType<const char*>{{"banner", "interstitial", "rewarded", "banner"}}[type];
}

// The extender runs before the caller adds anything, and the builder it returns is the one that
// the caller goes on with.
FirebaseEventBuilder FirebaseEventBuilder::Handle(std::string eventName, IAnalyticsEvent::IExtender* extender) {
  FirebaseEventBuilder builder(std::move(eventName));
  return extender ? extender->Extend(std::move(builder)) : builder;
}

std::atomic<bool>& FirebaseEventBuilder::FirebaseReady() { return PerApp<ReadyQueue>().ready; }

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, const std::optional<std::string>& text) {
  // Names are not checked against earlier ones, so adding a name twice leaves two entries. A
  // missing text still leaves its name in the event, with an empty value.
  parameters.push_back({std::move(name), {}});
  if (text) parameters.back().value = FirstCharacters(*text, kMaxTextLength);
  return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, double value) {
  parameters.push_back({std::move(name), value});
  return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::WithGameContext(const GameContext& game) {
  return AddParameter("initial_config_version", game.InitialConfigVersion)
      .AddParameter("current_config_version", game.CurrentConfigVersion)
      .AddParameter("adjust_id", Tavrix::Analytics().AdjustAdId());
}

FirebaseEventBuilder& FirebaseEventBuilder::WithSessionContext(const SessionContext& session) {
  return AddParameter("session_id", session.SessionId)
      .AddParameter("session_event_id", session.SessionEventId)
      .AddParameter("unity_time", Time::RealtimeSinceStartup());
}

FirebaseEventBuilder& FirebaseEventBuilder::WithLevelContext(const LevelContext& level) {
  return AddParameter("level_type", level.LevelType)
      .AddParameter("level_number", level.LevelNumber)
      .AddParameter("level_name", level.LevelName);
}

FirebaseEventBuilder& FirebaseEventBuilder::WithEngineVersion() {
  // The engine is part of the application and has no version of its own.
  return AddParameter("unity_version", App().Settings().version);
}

// `GetSystemLanguage` is evaluated before `AddParameter` runs, so when it throws nothing has been
// added yet and the handler adds the one "os_language" entry, without a value.
FirebaseEventBuilder& FirebaseEventBuilder::WithLocaleInfo() {
  AddParameter("unity_language", Service<IDeviceFacts>()->LanguageName());
  try {
    return AddParameter("os_language", ApplicationUtils::GetSystemLanguage());
  } catch (...) {
    return AddParameter("os_language", std::nullopt);
  }
}

FirebaseEventBuilder& FirebaseEventBuilder::LoadTimeInfo(const LoadTimeInfoEvent& time) {
  return AddParameter("process_time", time.ProcessTime).AddParameter("activity_time", time.ActivityTime);
}

FirebaseEventBuilder& FirebaseEventBuilder::ConsentInfo(const std::optional<std::string>& cmpStatus,
                                                        const std::string& attStatus) {
  return AddParameter("cmp_status", cmpStatus).AddParameter("att_status", attStatus);
}

// Without a level "game_type" is still sent. Level 0 counts as a level, since the test is for
// presence.
FirebaseEventBuilder& FirebaseEventBuilder::OnLevel(std::optional<int> level) {
  AddParameter("game_type", "main");
  return level ? AddParameter("level_num", *level) : *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::WithProgress(const std::optional<LevelProgress>& progress) {
  return progress ? AddParameter("move_count", progress->moveCount) : *this;
}

// A missing reason leaves the parameter out, whereas passing it straight to `AddParameter` would
// send the name without a value.
FirebaseEventBuilder& FirebaseEventBuilder::WithFailReason(const std::optional<std::string>& reason) {
  return reason ? AddParameter("reason", reason) : *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::AdFormat(AdType type) {
  return AddParameter("ad_format", AsAdFormatValue(type));
}

FirebaseEventBuilder& FirebaseEventBuilder::CountryCode() {
  return AddParameter("country_code", Service<IAdMediation>()->CountryCode());
}

FirebaseEventBuilder& FirebaseEventBuilder::AdInfo(const std::optional<MediatedAd>& ad,
                                                   const std::string& creativeReviewId) {
  // Without an ad the country code is left out too, so an event that needs it then has to call
  // `CountryCode` itself.
  if (!ad) return *this;
  return CountryCode()
      .AddParameter("network_name", ad->network_name)
      .AddParameter("network_placement", ad->network_placement)
      .AddParameter("creative_id", ad->creative_id)
      .AddParameter("creative_review_id", creativeReviewId)
      .AddParameter("currency", "USD")
      .AddParameter("value", ad->revenue);
}

FirebaseEventBuilder& FirebaseEventBuilder::AdExperiment(const std::optional<MediatedAd>& ad) {
  if (!ad) return *this;
  const auto& waterfall = ad->waterfall;
  // An ad without a waterfall sends both names without values; no ad at all sends neither name.
  return AddParameter("waterfall_name", waterfall ? std::optional(waterfall->name) : std::nullopt)
      .AddParameter("waterfall_test_name", waterfall ? std::optional(waterfall->test_name) : std::nullopt);
}

// Setting the ready flag sends nothing by itself: held events go out with the next call made after
// it, oldest first and ahead of that call's own event.
void FirebaseEventBuilder::LogEvent() {
  ReadyQueue& queue = PerApp<ReadyQueue>();
  if (!queue.ready) {
    queue.events.push_back({eventName, parameters});
    return;
  }
  IEventAnalytics& service = *Service<IEventAnalytics>();
  // Each leaves the queue once it is sent, so that a failure neither loses the rest nor repeats any.
  for (; !queue.events.empty(); queue.events.pop_front()) {
    service.LogEvent(queue.events.front().Name, queue.events.front().Parameters);
  }
  service.LogEvent(eventName, parameters);
}

}  // namespace bedside
