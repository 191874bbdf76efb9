/// The analytics wire format: for each record, the names and parameters that each channel receives.
#include "kit/analytics/event_handlers.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "kit/analytics/event_builder.h"
#include "kit/analytics/events.h"
#include "kit/analytics/load_tracking.h"
#include "kit/config/remote_game_config.h"
#include "kit/logging/logger.h"
#include "kit/partner/playvorn.h"
#include "kit/sdk/attribution.h"
#include "kit/settings/app_settings.h"
#include "kit/settings/build_info.h"
#include "kit/tavrix.h"

namespace bedside {
namespace {

using Builder = FirebaseEventBuilder;

/// Starts events with the parameter groups that most of them share.
struct Events {
  // Both members are borrowed for a single channel call, so an `Events` must not be kept beyond
  // it. The extender may be null.
  const AnalyticsContext& context;
  IAnalyticsEvent::IExtender* extender;

  Builder Bare(std::string name) const { return Builder::Handle(std::move(name), extender); }
  // The session group already brings "unity_time", so an event built on this must not add that
  // name again.
  Builder InSession(std::string name) const {
    Builder builder = Bare(std::move(name));
    builder.WithGameContext(context.GameContext).WithSessionContext(context.SessionContext);
    return builder;
  }
  Builder Timed(std::string name, const LoadTimeInfoEvent& time) const {
    return InSession(std::move(name)).LoadTimeInfo(time);
  }
  // Asks for the languages anew with each event, and still works if the system language can't be
  // read, because `WithLocaleInfo` catches that.
  Builder Consent(std::string name, const LoadTimeInfoEvent& time) const {
    return InSession(std::move(name)).WithLocaleInfo().LoadTimeInfo(time);
  }
  const AdTypeContext& Ad(AdType type) const { return context.AdsContext[type]; }
  /// An event of a show, which carries the level that the game named for it.
  Builder Show(std::string name, AdType type) const {
    // The level comes from the ad type's context, not from the record, so it has to be stored
    // there before the event is handled.
    return InSession(std::move(name)).WithLevelContext(Ad(type).level);
  }
  /// An event that ends a load.
  Builder Load(std::string name, AdType type, const std::optional<MediatedAd>& info) const {
    // Request id and start time are read from the context when the event is handled, so they must
    // still describe this load at that point. A request started at 12.5 and ended at 14.0 gives an
    // "ad_load_time" of 1.5. Without `info` the ad and waterfall groups add nothing, but id and
    // time are still sent.
    const AdTypeContext& ad = Ad(type);
    return InSession(std::move(name))
        .AdInfo(info, ad.review_creative_id)
        .AdExperiment(info)
        .AdRequestId(ad.GetRequestCount())
        .AdLoadTime(Time::RealtimeSinceStartup() - ad.request_start_time);
  }
};

/// One row of the table. `debug` gives the console line.
template <class Record>
struct Handler {
  // The rows use designated initializers, so they must name their channels in this order. A lambda
  // converts to one of these pointers only if it captures nothing and returns exactly this type,
  // which is why a debug line has to be a std::string and not a bare literal. A channel left null
  // stays empty.
  std::string (*debug)(const Record&, const Events&) = nullptr;
  void (*firebase)(const Record&, const Events&) = nullptr;
  void (*partner)(const Record&, const Events&) = nullptr;
  void (*adjust)(const Record&, const Events&) = nullptr;

  // Stores the record's type beside its channels, so that a row can be matched with an event at
  // run time. The braces fill the target by position: debug, firebase, partner, adjust.
  operator AnalyticsEventHandler() const {
    return {&typeid(Record), Channel(debug), Channel(firebase), Channel(partner), Channel(adjust)};
  }

  // Wraps a typed function so that it takes the untyped event. The wrapper holds nothing but the
  // function pointer, and builds a fresh `Events` for each call. `As<Record>()` is dereferenced
  // untested, so a channel may be called only with an event that holds a `Record`.
  template <class Result>
  static AnalyticsEventHandler::Channel Channel(Result (*send)(const Record&, const Events&)) {
    if (!send) return {};
    return [send](const TrackedEvent& event, const AnalyticsContext& context) {
      const Events events{context, event.extender.get()};
      // The return type tells the two kinds apart: a function that returns nothing has done its
      // own sending, while returned text goes to the console.
      if constexpr (std::is_void_v<Result>) {
        send(*event.As<Record>(), events);
      } else {
        Log::Info(send(*event.As<Record>(), events));
      }
    };
  }
};

// For an interstitial and "load" this gives "ad_inter_load". The short format names of
// `AsStatValue` are thus part of the event names, and changing one renames the events of that
// format.
std::string AdEventName(AdType type, std::string_view what) { return fmt::format("ad_{}_{}", AsStatValue(type), what); }

template <class Record>
std::string DescribeAd(std::string_view name, const Record& e) {
  const MediatedAd& ad = e.MediationAdInfo;
  return fmt::format("{} AdType:{} [{} {} {}]", name, kAdTypeNames[e.AdvertisementType], ad.ad_unit, ad.network_name,
                     ad.revenue);
}

template <class Record>
std::string DescribeShow(std::string_view name, const Record& e) {
  return fmt::format("{} AdType:{} AdPlacement:{}", name, kAdTypeNames[e.AdvertisementType], e.PlacementId);
}

// Shared by completed and failed levels. A duration of exactly 0 means that the game gave none, so
// it is worked out from the recorded start: started at 30 and ended at 95.5 gives 65.5. A given 42
// is sent as it is, and with neither a duration nor a recorded start 0 is sent.
template <class Record>
Builder LevelEnd(std::string name, const Record& e, const Events& events) {
  const auto& start_times = events.context.ProgressionContext.LevelsStartTime;
  // Finds the start only if it was recorded under the same `ToKey()` value, so whatever goes into
  // that key must not change between start and end of a level.
  const auto start = start_times.find(e.LevelContext.ToKey());
  const double duration =
      e.Duration == 0 && start != start_times.end() ? Time::RealtimeSinceStartup() - start->second : e.Duration;
  return events.InSession(std::move(name))
      .WithLevelContext(e.LevelContext)
      .AddParameter("duration", duration)
      .WithProgress(e.Progress);
}

std::string ProgressText(const std::optional<LevelProgress>& progress) {
  // The doubled braces are the formatter's escape for single ones: 12 moves give {"moveCount":12}.
  // Without progress the partner gets an empty text, not an empty object.
  return progress ? fmt::format(R"({{"moveCount":{}}})", progress->moveCount) : "";
}

// Formats not named here fall to `MRec`, so a new one would use that type's context until it gets
// a case of its own.
AdType AdTypeOf(WatchedAdFormat format) {
  switch (format) {
    case WatchedAdFormat::Banner: return AdType::Banner;
    case WatchedAdFormat::Interstitial: return AdType::Interstitial;
    case WatchedAdFormat::Rewarded: return AdType::Rewarded;
    default: return AdType::MRec;
  }
}

// One payment becomes two events, or three with the `sendAdRevenue` flag. Each carries the full
// revenue as "value", so adding up that parameter across the event names counts the same money
// more than once.
void SendRevenue(const AdRevenuePaidEvent& e, const Events& events) {
  const AdType type = e.AdvertisementType;
  const MediatedAd& info = e.MediationAdInfo;
  const AdTypeContext& ad = events.Ad(type);
  // Each call builds a new event. `AdInfo` returns a reference into the temporary that `Show`
  // made, and returning a `Builder` by value copies it out before that temporary ends.
  const auto start = [&](std::string name) -> Builder {
    return events.Show(std::move(name), type).AdInfo(info, ad.review_creative_id);
  };
  start("ad_impression")
      .ADPlatform()
      .AddParameter("ad_source", info.network_name)
      .AddParameter("ad_unit_name", e.AdUnitId)
      .AdFormat(type)
      .LogEvent();
  // Takes the id of the ad last watched, not the current request count, because the next ad of
  // this type may already have been requested when the payment is reported. The show time runs
  // from the start of watching up to now.
  start(AdEventName(type, "impression"))
      .AdExperiment(info)
      .AdRequestId(ad.GetLastWatchedAdRequestId())
      .AdShowTime(Time::RealtimeSinceStartup() - ad.watch_start_time)
      .Placement(info.placement)
      .LogEvent();
  // Holds back just the event below. Anything added after this return would depend on the flag as
  // well.
  if (!Tavrix::Data().AppFlags().sendAdRevenue) return;
  start("ad_revenue")
      .ADPlatform()
      .AdFormat(type)
      .AddParameter("ad_source", info.network_name)
      .AddParameter("ad_unit_name", e.AdUnitId)
      .LogEvent();
}

// Carries the config versions and the attribution id but no session group, and works with a
// message, a cause, both or neither. It has no debug channel and writes its own console lines,
// because that channel logs as information and these are warnings.
void SendException(const TavrixExceptionEvent& e, const Events& events) {
  Builder builder = events.Bare("tavrix_exception").WithGameContext(events.context.GameContext);
  if (e.Message) {
    builder.AddParameter("message", e.Message);
    Log::Warning(*e.Message);
  }
  if (e.Cause) {
    // The stack trace goes into the event alone, cut like other texts to its first 100 characters;
    // the console gets type and message.
    builder.AddParameter("cause_type", e.Cause->type)
        .AddParameter("cause_message", e.Cause->message)
        .AddParameter("cause_stack_trace", e.Cause->stack_trace);
    Log::Warning(fmt::format("{} : {}", e.Cause->type, e.Cause->message));
  }
  builder.LogEvent();
}

// The formatter would spread each lambda of these tables over twice the lines.
// clang-format off

std::vector<AnalyticsEventHandler> StartUpHandlers() {
  return {
    Handler<EngineLoadEvent>{
      .firebase = [](auto& e, auto& events) {
        // Starts from `Bare` because the time must be the one recorded in the event. `InSession`
        // would add a second "unity_time" with the moment of handling.
        events.Bare("unity_load").LoadTimeInfo(e.LoadTime).AddParameter("phase", e.Phase).WithEngineVersion()
            .AddParameter("unity_time", e.EngineTime).LogEvent();
      }},
    Handler<SubsystemLoadEvent>{
      .debug = [](auto& e, auto&) {
        return fmt::format("SubsystemLoadEvent SubsystemName:{} SubsystemVersion:{} SubsystemLoadDuration:{}",
                           e.SubsystemName, e.SubsystemVersion, e.LoadTime.ProcessTime - e.StartProcessTime);
      },
      .firebase = [](auto& e, auto& events) {
        // The consent status is read from the load tracking when the event is handled, not from
        // the record. Until there is one, "cmp_status" is sent without a value.
        const auto& consent = SystemLoadTracking::Get().ConsentStatus;
        // Leaves out the game group, so neither config versions nor the attribution id are sent.
        // The duration is a difference of two process times: begun at 6.7 and finished at 8.2
        // gives 1.5.
        events.Bare("subsystem_load").WithSessionContext(events.context.SessionContext).LoadTimeInfo(e.LoadTime)
            .ConsentInfo(consent ? std::optional(ToString(*consent)) : std::nullopt, "not_required")
            .AddParameter("subsystem_name", e.SubsystemName).AddParameter("subsystem_version", e.SubsystemVersion)
            .AddParameter("duration", e.LoadTime.ProcessTime - e.StartProcessTime).LogEvent();
      }},
    Handler<FirstGameStartEvent>{
      .debug = [](auto&, auto&) { return std::string("FirstGameStartEvent"); },
      .firebase = [](auto& e, auto& events) { events.Timed("first_game_start", e.LoadTime).LogEvent(); }},
    Handler<GameStartEvent>{
      .debug = [](auto& e, auto&) { return fmt::format("GameStartEvent SessionId:{}", e.SessionId); },
      .firebase = [](auto& e, auto& events) {
        // Kept in a variable because the build id is added on a condition, which a single chain
        // can't express.
        Builder builder = events.Timed("game_start", e.LoadTime);
        builder.AddParameter("tavrix_version", Tavrix::Version).AddParameter("local_config", e.IsLocalConfig);
        const IBuildInfoService& build = Tavrix::BuildInfoService();
        // `BuildInfo()` is read only once the service says that it is available; otherwise the
        // parameter is left out.
        if (build.IsAvailable()) builder.AddParameter("tavrix_build_id", build.BuildInfo().Id);
        builder.LogEvent();
      },
      .partner = [](auto&, auto& events) {
        // Both numbers are written as JSON strings, the time rounded to whole seconds: 7.6 seconds
        // in session 3 give {"load_time":"8","session_nr":"3"}.
        Playvorn::SendEvent("game_start", fmt::format(R"({{"load_time":"{:.0f}","session_nr":"{}"}})",
                                                      Time::RealtimeSinceStartup(), events.context.SessionContext.SessionId));
      }},
    Handler<AppConfigUpdateEvent>{
      .firebase = [](auto& e, auto& events) {
        // The record supplies the old version and the context the current one, so the context must
        // already hold the new version when this runs.
        events.InSession("app_config_update").AddParameter("previous_config_version", e.PreviousVersion).LogEvent();
      }},
    Handler<ApplovinMaxInitEvent>{
      .debug = [](auto& e, auto&) {
        return fmt::format("ApplovinMaxInit with [{}] mediated networks", e.AvailableMediatedNetworks.size());
      },
      .firebase = [](auto& e, auto& events) {
        using Status = MediatedNetwork::Status;
        const auto count = [&](Status status) {
          // Compares the `status` member of each network. A status that no network has gives 0,
          // which is sent like any other count.
          return std::ranges::count(e.AvailableMediatedNetworks, status, &MediatedNetwork::status);
        };
        events.Timed("maxsdk_init", e.LoadTime).AddParameter("maxsdk_version", e.Version)
            .AddParameter("networks_init_success", count(Status::Success))
            .AddParameter("networks_init_failure", count(Status::Failure))
            .AddParameter("networks_not_initialized", count(Status::NotInitialized))
            .AddParameter("networks_initializing", count(Status::Initializing)).LogEvent();
      }},
  };
}

std::vector<AnalyticsEventHandler> LevelHandlers() {
  return {
    Handler<LevelStartEvent>{
      .debug = [](auto& e, auto&) { return "LevelStartEvent Level:" + e.LevelContext.ToString(); },
      .firebase = [](auto& e, auto& events) {
        // The level comes from the record. The level kept in the ad contexts plays no part here
        // and may be a different one.
        events.InSession("level_start").WithLevelContext(e.LevelContext).LogEvent();
      },
      .partner = [](auto& e, auto&) { Playvorn::LevelStart(e.LevelContext.LevelNumber); }},
    Handler<LevelRestartEvent>{
      .debug = [](auto& e, auto&) { return fmt::format("LevelRestartEvent Level:{}", e.Level); },
      .firebase = [](auto& e, auto& events) { events.InSession("level_restart").OnLevel(e.Level).LogEvent(); }},
    Handler<LevelCompleteEvent>{
      .debug = [](auto& e, auto&) { return "LevelCompleteEvent Level:" + e.LevelContext.ToString(); },
      .firebase = [](auto& e, auto& events) { LevelEnd("level_complete", e, events).LogEvent(); },
      .partner = [](auto& e, auto&) { Playvorn::LevelComplete(e.LevelContext.LevelNumber, ProgressText(e.Progress)); }},
    Handler<LevelFailEvent>{
      .debug = [](auto& e, auto&) { return "LevelFailEvent Level:" + e.LevelContext.ToString(); },
      .firebase = [](auto& e, auto& events) {
        // The reason is added last and only if the game gave one, so "reason" can be missing from
        // a failed level.
        LevelEnd("level_fail", e, events).WithFailReason(e.FailReason).LogEvent();
      },
      .partner = [](auto& e, auto&) { Playvorn::LevelFail(e.LevelContext.LevelNumber, ProgressText(e.Progress)); }},
  };
}

std::vector<AnalyticsEventHandler> AdLoadHandlers() {
  return {
    Handler<AdRequestEvent>{
      .debug = [](auto& e, auto& events) {
        return fmt::format("AdRequestEvent EventName:{} AdRequestId:{}", AdEventName(e.AdvertisementType, "request"),
                           events.Ad(e.AdvertisementType).GetRequestCount());
      },
      .firebase = [](auto& e, auto& events) {
        // The request count serves as the id. Load and start events read the same count, so they
        // can be joined with this one as long as it has not changed in between.
        events.InSession(AdEventName(e.AdvertisementType, "request"))
            .AdRequestId(events.Ad(e.AdvertisementType).GetRequestCount()).LogEvent();
      }},
    Handler<AdFirstLoadEvent>{
      .debug = [](auto& e, auto&) { return DescribeAd("AdFirstLoadEvent", e); },
      .firebase = [](auto& e, auto& events) {
        events.Load(AdEventName(e.AdvertisementType, "first_load"), e.AdvertisementType, e.MediationAdInfo).LogEvent();
      }},
    Handler<AdLoadedEvent>{
      .debug = [](auto& e, auto&) { return DescribeAd("AdLoadedEvent", e); },
      .firebase = [](auto& e, auto& events) {
        // Same parameters as for a first load. Just the name differs, so a change to `Load`
        // reaches both.
        events.Load(AdEventName(e.AdvertisementType, "load"), e.AdvertisementType, e.MediationAdInfo).LogEvent();
      }},
    Handler<AdLoadFailedEvent>{
      .debug = [](auto& e, auto&) {
        return fmt::format("AdLoadFailedEvent AdType:{} ${}", kAdTypeNames[e.AdvertisementType],
                           e.MediationErrorInfo.code);
      },
      .firebase = [](auto& e, auto& events) {
        const AdError& error = e.MediationErrorInfo;
        // There is no ad to describe after a failure, so `Load` gets none and its ad groups add
        // nothing. The country code normally comes with them and is therefore added here.
        events.Load(AdEventName(e.AdvertisementType, "load_error"), e.AdvertisementType, std::nullopt).CountryCode()
            .AddParameter("network_error_code", error.network_code).AddParameter("error_code", error.code)
            .AddParameter("load_failure_info", error.details).LogEvent();
      }},
    Handler<AdLoadBlockEvent>{
      .debug = [](auto& e, auto&) {
        return fmt::format("AdLoadBlockEvent {}/{}/{}/{}", ToString(e.AdType), e.AdNetwork, e.AdCreativeId, e.AdUnitId);
      },
      .firebase = [](auto& e, auto& events) {
        // The name uses the text of the watched format, while the request id, load time and ad
        // come from the `AdType` it maps to. If that type has no loaded ad, the ad groups and the
        // country code are left out and the block reasons are still sent.
        const AdType type = AdTypeOf(e.AdType);
        events.Load(fmt::format("ad_{}_block", ToString(e.AdType)), type, events.Ad(type).loaded_ad)
            .AddParameter("block_reasons", e.BlockReasons).LogEvent();
      }},
  };
}

std::vector<AnalyticsEventHandler> AdShowHandlers() {
  return {
    Handler<AdPotentialEvent>{
      .debug = [](auto& e, auto&) {
        return fmt::format("AdPotentialEvent AdType:{}", kAdTypeNames[e.AdvertisementType]);
      },
      .firebase = [](auto& e, auto& events) {
        // Uses the level in the record instead of `Show`, which would take the one stored in the
        // ad type's context.
        events.InSession(AdEventName(e.AdvertisementType, "potential")).WithLevelContext(e.LevelContext)
            .AdRequestId(events.Ad(e.AdvertisementType).GetRequestCount()).Placement(e.PlacementId).LogEvent();
      }},
    Handler<AdNoFillEvent>{
      .debug = [](auto& e, auto&) {
        return fmt::format("AdNoFillEvent AdType:{} AdPlacement{}", kAdTypeNames[e.AdvertisementType], e.PlacementId);
      },
      .firebase = [](auto& e, auto& events) {
        events.Show(AdEventName(e.AdvertisementType, "nofill"), e.AdvertisementType)
            .AdRequestId(events.Ad(e.AdvertisementType).GetRequestCount()).Placement(e.PlacementId).LogEvent();
      },
      .partner = [](auto& e, auto&) {
        // The partner hears of a missing ad for interstitials only; the analytics event above is
        // sent for each type.
        if (e.AdvertisementType == AdType::Interstitial) Playvorn::SendEvent("int_nofill", e.PlacementId);
      }},
    Handler<AdStartEvent>{
      .debug = [](auto& e, auto&) { return DescribeShow("AdStartEvent", e); },
      .firebase = [](auto& e, auto& events) {
        // The record holds no ad, so the one described is the ad now loaded in the context. If
        // there is none, the start is still sent, with level, request id and placement.
        const AdTypeContext& ad = events.Ad(e.AdvertisementType);
        events.Show(AdEventName(e.AdvertisementType, "start"), e.AdvertisementType)
            .AdInfo(ad.loaded_ad, ad.review_creative_id).AdExperiment(ad.loaded_ad).AdRequestId(ad.GetRequestCount())
            .Placement(e.PlacementId).LogEvent();
      }},
    Handler<AdRewardedReplaceEvent>{
      .debug = [](auto& e, auto&) { return "AdRewardedReplaceEvent reason = " + e.Reason; },
      .firebase = [](auto& e, auto& events) {
        Builder builder = events.InSession("ad_reward_replace");
        builder.AddParameter("replace_reason", e.Reason).AddParameter("inter_network", e.InterNetwork)
            .AddParameter("inter_cpm", e.InterRevenue);
        // Without a rewarded ad to compare with, both of its parameters are left out, so that a
        // missing offer is not mistaken for one worth 0.
        if (e.RewardedNetwork) {
          builder.AddParameter("reward_network", e.RewardedNetwork).AddParameter("reward_cpm", e.RewardedRevenue);
        }
        builder.LogEvent();
      }},
    Handler<AdRevenuePaidEvent>{
      .debug = [](auto& e, auto&) { return DescribeAd("AdRevenuePaidEvent", e); },
      .firebase = SendRevenue,
      .adjust = [](auto& e, auto&) {
        // Read for each payment, so a changed setting applies from the next one on. It is
        // independent of `sendAdRevenue`, which governs one analytics event and not this channel.
        if (!Tavrix::Data().AdConfig().adjustAdRevenueEnabled) return;
        const MediatedAd& ad = e.MediationAdInfo;
        Service<IAttribution>()->TrackAdRevenue(
            {"applovin_max_sdk", ad.revenue, "USD", ad.network_name, ad.ad_unit, ad.placement});
      }},
    Handler<AdRewardCompleteEvent>{
      .firebase = [](auto& e, auto& events) {
        const AdTypeContext& ad = events.Ad(e.AdvertisementType);
        // The ad comes from the record rather than from `loaded_ad`, so the event doesn't depend
        // on what is loaded by the time the reward is given. The name is fixed and does not vary
        // with the ad type.
        events.Show("ad_reward_complete", e.AdvertisementType).AdInfo(e.MediationAdInfo, ad.review_creative_id)
            .AdRequestId(ad.GetRequestCount()).Placement(e.PlacementId).LogEvent();
      }},
    Handler<AdShownEvent>{
      .debug = [](auto& e, auto&) { return DescribeShow("AdShownEvent", e); },
      .partner = [](auto& e, auto&) {
        // At most one of the two tests holds. Banners and MRecs send the partner nothing, and this
        // record has no analytics event of its own.
        if (e.AdvertisementType == AdType::Rewarded) Playvorn::SendEvent("rew_shown", e.PlacementId);
        if (e.AdvertisementType == AdType::Interstitial) Playvorn::SendEvent("int_shown", e.PlacementId);
      }},
  };
}

// Serves the CMP and the ATT dialog alike, since both records can be passed as a
// `ConsentShowEvent`. The caller's `name` is what tells them apart.
void SendConsentShow(std::string name, const ConsentShowEvent& e, const Events& events) {
  events.Consent(std::move(name), e.LoadTime).AddParameter("consent_type", e.ConsentType).LogEvent();
}

// Sends what `SendConsentShow` does plus the choice and its duration, which is taken from the
// record and not measured here.
void SendConsentAction(std::string name, const ConsentActionEvent& e, const Events& events) {
  events.Consent(std::move(name), e.LoadTime).AddParameter("consent_type", e.ConsentType)
      .AddParameter("action", e.Action).AddParameter("duration", e.Duration).LogEvent();
}

std::vector<AnalyticsEventHandler> ConsentHandlers() {
  return {
    Handler<ConsentStatusEvent>{
      .firebase = [](auto& e, auto& events) {
        events.Consent("consent_cmp_status", e.LoadTime).AddParameter("cmp_status", ToString(e.Status)).LogEvent();
        // Attaches the latest status to the logger as well. It comes after the event, so if
        // sending throws, the key keeps its former value.
        Tavrix::Logger().SetCustomKey("CMP", ToString(e.Status));
      }},
    Handler<ConsentShowEvent>{
      .firebase = [](auto& e, auto& events) { SendConsentShow("consent_cmp_show", e, events); }},
    Handler<ConsentActionEvent>{
      .firebase = [](auto& e, auto& events) { SendConsentAction("consent_cmp_action", e, events); }},
    Handler<ConsentErrorEvent>{
      .firebase = [](auto& e, auto& events) {
        // Built on the consent group, so it also carries the languages and load times and can be
        // compared with the show and action events.
        events.Consent("consent_cmp_error", e.LoadTime).AddParameter("consent_type", e.ConsentType)
            .AddParameter("error_type", e.Type).AddParameter("error_code", e.ErrorCode)
            .AddParameter("error_message", e.Message).AddParameter("duration", e.Duration).LogEvent();
      }},
    Handler<ConsentAttStatusEvent>{
      .firebase = [](auto& e, auto& events) {
        events.Consent("consent_att_status", e.LoadTime).AddParameter("att_status", e.Status).LogEvent();
      }},
    Handler<ConsentAttShowEvent>{
      .firebase = [](auto& e, auto& events) { SendConsentShow("consent_att_show", e, events); }},
    Handler<ConsentAttActionEvent>{
      .firebase = [](auto& e, auto& events) { SendConsentAction("consent_att_action", e, events); }},
  };
}

std::vector<AnalyticsEventHandler> GoalAndErrorHandlers() {
  return {
    Handler<CpaAnalyticsEvent>{.adjust = [](auto& e, auto&) { Service<IAttribution>()->TrackEvent(e.EventKey); }},
    Handler<FirebaseExceptionEvent>{
      .debug = [](auto& e, auto&) { return "FirebaseException [" + e.Message + "]"; },
      .firebase = [](auto& e, auto& events) {
        // This report goes through the same builder as other events, so while the analytics
        // service is not ready it waits in the queue with them.
        events.Timed("frbs_exception", e.LoadTime).AddParameter("message", e.Message).LogEvent();
      }},
    Handler<TavrixExceptionEvent>{.firebase = SendException},
  };
}

// clang-format on

}  // namespace

// Builds the table at the first call and keeps it until the program ends, so callers may hold on
// to the reference. Initialization of a local static runs once, even if several threads make the
// first call together.
const std::vector<AnalyticsEventHandler>& BuiltInEventHandlers() {
  static const std::vector<AnalyticsEventHandler> kHandlers = [] {
    std::vector<AnalyticsEventHandler> all;
    // Rows keep the order of the groups and, within a group, the order in which they are written.
    // A new group must be added to this list, or its handlers never enter the table.
    for (const auto group :
         {StartUpHandlers, LevelHandlers, AdLoadHandlers, AdShowHandlers, ConsentHandlers, GoalAndErrorHandlers}) {
      // Each group returns a temporary vector that lasts until the end of this statement, long
      // enough for its rows to be moved out instead of copied.
      std::ranges::move(group(), std::back_inserter(all));
    }
    return all;
  }();
  return kHandlers;
}

}  // namespace bedside
