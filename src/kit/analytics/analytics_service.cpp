/// Queues, numbers and dispatches analytics events.
#include "kit/analytics/analytics_service.h"

#include <limits>
#include <stdexcept>

#include "engine/core/time.h"
#include "kit/analytics/event_builder.h"
#include "kit/analytics/event_handlers.h"
#include "kit/analytics/load_tracking.h"
#include "kit/logging/logger_outputs.h"
#include "kit/sdk/crash_reporting.h"
#include "kit/tavrix.h"
#include "kit/threading/dispatcher.h"

namespace bedside {
namespace {

// Carries an event from the thread that tracked it to its handler's channels on the main thread.
// Track posts it, Receive holds it back until the kit is initialised, and Handle numbers it,
// updates the shared context and passes it to Send. The context changes before the channels run,
// so a handler reads a state that already includes its own event. Each step is guarded separately.
constexpr const char* kOrigin = AnalyticsServiceConfig::LoggerOrigin;

/// Runs a step in the handling of `event`. Its failure is logged and stops no other step.
template <class Call>
void SafeInvoke(const TrackedEvent& event, const char* failure, Call&& call) {
  // Held for the whole guarded call, so it also covers the logging of a failure. It is in force
  // only for exception events, whose own failures should not come back as further analytics.
  const AnalyticsLoggerOutput::Mute mute(event.As<TavrixExceptionEvent>() != nullptr);
  Tavrix::Logger().Guard(kOrigin, failure, call);
}

void ReportCrash(const TavrixExceptionEvent& e) {
  ICrashReporting& crashes = *Service<ICrashReporting>();
  // Skips only the crash report; the exception event still goes on to its handler.
  if (!FirebaseEventBuilder::FirebaseReady() || !crashes.IsCollectionEnabled()) return;
  if (e.Message) {
    crashes.Log("Error [" + *e.Message + "]");
    // With both a message and a cause, the message becomes the failure and the cause is kept as
    // text in its stack trace. A cause without a message is recorded as it is.
    Failure failure = Failure::Of(*e.Message);
    if (e.Cause) failure.stack_trace = "Caused by " + e.Cause->type + ": " + e.Cause->message;
    crashes.RecordNonFatal(failure);
  } else if (e.Cause) {
    crashes.RecordNonFatal(*e.Cause);
  }
}

}  // namespace

// The attribution link is built from the context's copy of the game data, because the parameter
// has been moved from by then. The context must therefore stay declared ahead of it.
AnalyticsService::AnalyticsService(const std::vector<CpaEvent>& cpaEvents, GameContext game, int session_number,
                                   IUAService& uaService)
    : threading_(Tavrix::Threading()),
      _analyticsContext{std::move(game)},
      _cpaEventsService(*this, cpaEvents),
      attribution_(_analyticsContext.GameContext, uaService) {
  for (const AnalyticsEventHandler& handler : BuiltInEventHandlers()) RegisterEventHandler(handler);
  attribution_.StartAdjust(session_number);
  ReportSystemLoadTracking();
}

void AnalyticsService::ReportSystemLoadTracking() {
  const SystemLoadTracking& times = SystemLoadTracking::Get();
  const double now = Time::RealtimeSinceStartup();
  TrackEvent(EngineLoadEvent{"SubsystemRegistration", now, times.SubsystemRegistration});
  TrackEvent(EngineLoadEvent{"AfterAssembliesLoaded", now, times.AfterAssembliesLoaded});
  TrackEvent(EngineLoadEvent{"BeforeSplashScreen", now, times.BeforeSplashScreen});
  TrackEvent(EngineLoadEvent{"RuntimeInitialized", now, times.RuntimeInitialized});
  TrackEvent(SubsystemLoadEvent{"Playvorn", "", times.PlayvornInitStarted, times.PlayvornInitialized});
}

void AnalyticsService::RegisterEventHandler(AnalyticsEventHandler eventHandler) {
  // The key is the record's exact type, the same one that Handle looks up. The check comes before
  // the insertion, so a rejected handler leaves the first in place.
  const std::type_index type = *eventHandler.EventType;
  if (_handlers.contains(type)) {
    throw std::invalid_argument("Event handler already registered for " + TypeName(*eventHandler.EventType));
  }
  _handlers.emplace(type, std::move(eventHandler));
}

void AnalyticsService::Track(TrackedEvent event) {
  threading_.ExecuteOnMainThread([this, event = std::move(event)] { Receive(event); });
}

void AnalyticsService::Receive(const TrackedEvent& event) {
  // The end of initialisation does not empty the queue by itself; the next event to arrive does,
  // and the queued ones go ahead of it.
  if (!Tavrix::Initialized()) return _eventsQueue.push_back(event);
  // The queue is emptied before the loop starts, so no event in it can be handled twice.
  for (const TrackedEvent& queued : std::exchange(_eventsQueue, {})) Handle(queued);
  Handle(event);
}

void AnalyticsService::Handle(const TrackedEvent& event) {
  int& number = _analyticsContext.SessionContext.SessionEventId;
  // Stops at the largest int, since going past it would be signed overflow.
  if (number < std::numeric_limits<int>::max()) ++number;

  // Starts as true, so an event whose context update throws is still sent.
  bool has_channels = true;
  SafeInvoke(event, "TrackEvent error", [&] { has_channels = UpdateContext(event); });
  if (!has_channels) return;

  if (const auto handler = _handlers.find(event.record.type()); handler != _handlers.end()) {
    Send(handler->second, event);
  } else {
    Tavrix::Logger().LogWarning(kOrigin, "No event handler found for [" + TypeName(event.record.type()) + "]");
  }
}

bool AnalyticsService::UpdateContext(const TrackedEvent& event) {
  AdsContext& ads = _analyticsContext.AdsContext;
  const double now = Time::RealtimeSinceStartup();
  if (const auto* e = event.As<TavrixExceptionEvent>()) {
    ReportCrash(*e);
  } else if (const auto* e = event.As<GameStartEvent>()) {
    // The game-start event overwrites the number it was just given and becomes event 1 of the
    // session; the next event is 2, however many came before.
    _analyticsContext.SessionContext = {.SessionId = e->SessionId, .SessionEventId = 1};
  } else if (const auto* e = event.As<LevelCompleteEvent>()) {
    _cpaEventsService.TrackLevelComplete(e->LevelContext.LevelNumber);
  } else if (const auto* e = event.As<LevelStartEvent>()) {
    // Starting the same level again replaces its earlier start time.
    _analyticsContext.ProgressionContext.LevelsStartTime[e->LevelContext.ToKey()] = now;
  } else if (const auto* e = event.As<AdRequestEvent>()) {
    ads[e->AdvertisementType].StartRequest(now);
  } else if (const auto* e = event.As<AdShownEvent>()) {
    if (e->Success) _cpaEventsService.TrackAdImpression(e->AdvertisementType);
    // Noted for a show without success too; only the impression above depends on success.
    ads[e->AdvertisementType].last_watched_request = ads[e->AdvertisementType].GetRequestCount();
  } else if (const auto* e = event.As<AdStartEvent>()) {
    ads[e->AdvertisementType].watch_start_time = now;
  } else if (const auto* e = event.As<AdLoadedEvent>()) {
    ads[e->AdvertisementType].loaded_ad = e->MediationAdInfo;
  } else if (const auto* e = event.As<AdReviewCreativeIdGeneratedEvent>()) {
    ads[e->AdType].review_creative_id = e->CreativeId;
    // Ends the handling before the handler lookup, so a type without a handler brings no warning.
    // The event has already taken a number.
    return false;
  } else if (const auto* e = event.As<ShowAdsLevelContextEvent>()) {
    ads[e->AdvertisementType].level = e->LevelContext;
    return false;
  }
  return true;
}

void AnalyticsService::Send(const AnalyticsEventHandler& handler, const TrackedEvent& event) {
  const auto run = [this](const AnalyticsEventHandler::Channel& channel, const TrackedEvent& e, const char* failure) {
    // An empty channel is skipped, and each one has its own guard, so a channel that throws does
    // not stop the next.
    if (channel) SafeInvoke(e, failure, [&] { channel(e, _analyticsContext); });
  };
  if (Tavrix::IsDebugDevice()) run(handler.TrackDebugEvent, event, "Failure while tracking debug event");
  run(handler.TrackFirebaseEvent, event, "Failure while tracking firebase event");
  run(handler.TrackPlayvornEvent, event, "Failure while tracking playvorn event");

  constexpr const char* kAdjustFailure = "Failure while tracking adjust event";
  SafeInvoke(event, kAdjustFailure, [&] {
    // The answer may come after Handle has returned, so the event is copied. The handler can be
    // held by reference because map elements stay in place when others are added, and none is
    // removed. The channel reads the context as it is when it runs.
    attribution_.IfEnabled([run, &handler, event] { run(handler.TrackAdjustEvent, event, kAdjustFailure); });
  });
}

}  // namespace bedside
