/// The conversation with the attribution service.
#include "kit/analytics/attribution_link.h"

#include <fmt/core.h>

#include "engine/core/per_app.h"
#include "engine/io/preferences.h"
#include "kit/analytics/event_builder.h"
#include "kit/logging/logger_outputs.h"
#include "kit/partner/playvorn.h"
#include "kit/services/user_acquisition.h"
#include "kit/services/utils.h"
#include "kit/settings/app_settings.h"
#include "kit/tavrix.h"
#include "kit/threading/dispatcher.h"

namespace bedside {
namespace {

// Starts the attribution service, keeps its device id and passes attribution changes on to
// Playvorn and Firebase. The service's answers come back through OnMainThread, so the id and the
// set of logged errors are changed on one thread. The id comes from the preferences, from a direct
// question or from a session report, and a new one is written back to the preferences.
constexpr const char* kOrigin = AnalyticsServiceConfig::LoggerOrigin;
/// What the service gives in place of an identifier while consent is missing.
constexpr const char* kWithheldId = "GDPR_Consent";

// HandleAttributionChange fills this by position, and seven strings stand in a row. A changed
// order would still compile and send values under the wrong names.
struct AttributionInfo {
  std::string adid, network, campaign, adgroup, creative, trackerToken, currency;
  std::optional<double> cost;
  BEDSIDE_RECORD(adid, network, campaign, adgroup, creative, trackerToken, currency, cost)
};

template <class Call>
void SendChangeTo(const char* receiver, Call&& send) {
  // Each receiver has its own try block, so a failure at Playvorn does not keep the change from
  // Firebase. Failure::Current needs the exception to be still in flight, so it is called inside
  // the catch.
  try {
    send();
  } catch (...) {
    const Failure failure = Failure::Current();
    Tavrix::Logger().LogError(
        kOrigin, fmt::format("Failure while sending attribution change to {} [{}]", receiver, failure.message),
        failure);
  }
}

}  // namespace

void AttributionLink::StartAdjust(int session_number) {
  Tavrix::Logger().Guard(kOrigin, "Failure while starting Adjust", [&] {
    IAttribution& service = *Service<IAttribution>();
    // The global parameters are added ahead of Start, so they are in place when the service begins
    // its work.
    service.AddGlobalParameter("config_version_initial", game_.InitialConfigVersion);
    service.AddGlobalParameter("config_version_current", game_.CurrentConfigVersion);
    service.AddGlobalParameter("session_id", std::to_string(session_number));
    service.AddGlobalParameter("tavrix_build_id", game_.BuildId);

    const std::string& token = Tavrix::CurrentAppMarketConfig().adjustAppToken;
    // Without a token the service is not started, and the stored id is not read here either.
    if (token.empty()) return Tavrix::Logger().LogError(kOrigin, "Adjust token is not defined");
    IThreadingService& threading = Tavrix::Threading();
    service.Start({
        .app_token = token,
        .attribution_changed = threading.OnMainThread([this](const auto& change) { HandleAttributionChange(change); }),
        .session_succeeded = threading.OnMainThread([this](const auto& id) { HandleSessionSuccess(id); }),
    });

    // An id from an earlier run is used straight away, and the service is asked only when there is
    // none. A later session report can still replace it.
    _adjustAdId = Preferences::GetString(AdjustAdIdKey);
    if (_adjustAdId.empty()) AskAdId();
    Tavrix::Logger().Log(kOrigin,
                         fmt::format("Adjust initialized @ {:.2f}s", TimeUtils::GetSecondsSinceProcessStarted()));
  });
}

// Asks again on each call while the id is unknown. The answer may come later, so the caller must
// be ready for an empty string.
const std::string& AttributionLink::AdjustAdId() {
  if (_adjustAdId.empty()) AskAdId();
  return _adjustAdId;
}

// The action runs only once the service has answered that it is enabled, possibly after this call
// has returned, which is why it is held by copy. When the service is disabled, the action is
// dropped.
void AttributionLink::IfEnabled(std::function<void()> action) {
  Service<IAttribution>()->AskEnabled(Tavrix::Threading().OnMainThread([this, action](bool enabled) {
    if (!enabled) return LogErrorOnce("Adjust disabled");
    action();
  }));
}

void AttributionLink::AskAdId() {
  Tavrix::Logger().Guard(kOrigin, "Failure while asking for the Adjust ad id", [this] {
    Service<IAttribution>()->AskDeviceId(
        Tavrix::Threading().OnMainThread([this](const auto& id) { HandleAdjustAdId(id); }));
  });
}

void AttributionLink::HandleAdjustAdId(const std::string& adId) {
  // Several questions can be open at once, so an answer that comes after the id is known is
  // ignored. A session report does not pass through this check and may change a known id.
  if (!_adjustAdId.empty()) return;
  if (adId.empty()) return LogErrorOnce("Adjust ad id is empty");
  if (adId == kWithheldId) return LogErrorOnce("Adjust ad id is GDPR_Consent");
  HandleSessionSuccess(adId);
}

void AttributionLink::HandleSessionSuccess(const std::string& adId) {
  // An empty or withheld id must not overwrite a good one, and an unchanged id needs no new write
  // to the preferences.
  if (adId.empty() || adId == kWithheldId || adId == _adjustAdId) return;
  _adjustAdId = adId;
  Preferences::SetString(AdjustAdIdKey, adId);
  Preferences::Save();
}

void AttributionLink::HandleAttributionChange(const Attribution& a) {
  _uaService.UpdateCampaignType(a);
  if (Playvorn::debugDevice()) {
    Tavrix::Logger().Log(
        kOrigin,
        fmt::format("Adjust attribution change network:{} campaign:{} creative:{} adgroup:{} tracker_token:{} cost:{} "
                    "currency:{}",
                    a.network, a.campaign, a.creative, a.adgroup, a.tracker_token,
                    a.cost ? fmt::format("{}", *a.cost) : "", a.cost_currency));
  }
  SendChangeTo("Playvorn", [&] {
    // Sends the id as it is known now, which is empty if the change arrives first.
    Playvorn::SendAttribution(a.network, a.campaign, a.creative, a.tracker_token, _adjustAdId, a.adgroup);
    Playvorn::SendEvent("conversion_data",
                        ToJsonText(AttributionInfo{_adjustAdId, a.network, a.campaign, a.adgroup, a.creative,
                                                   a.tracker_token, a.cost_currency, a.cost}));
  });
  // A missing cost is sent as 0 here, while the Playvorn event above gets the optional value
  // itself.
  SendChangeTo("Firebase", [&] {
    FirebaseEventBuilder::Handle("attribution_change")
        .WithGameContext(game_)
        .AddParameter("att_network", a.network)
        .AddParameter("att_campaign", a.campaign)
        .AddParameter("att_creative", a.creative)
        .AddParameter("att_adid", _adjustAdId)
        .AddParameter("att_adgroup", a.adgroup)
        .AddParameter("att_tracker_token", a.tracker_token)
        .AddParameter("cost", a.cost.value_or(0))
        .AddParameter("currency", a.cost_currency)
        .LogEvent();
  });
}

void AttributionLink::LogErrorOnce(const std::string& message) {
  // Keeps these errors out of the analytics output, from which they could return to this class as
  // new events.
  const AnalyticsLoggerOutput::Mute mute;
  // The insertion succeeds only for a text not seen before. IfEnabled runs for each event sent, so
  // a disabled service would otherwise log the same error every time.
  if (logged_errors_.insert(message).second) Tavrix::Logger().LogError(kOrigin, message);
}

}  // namespace bedside
