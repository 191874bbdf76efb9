/// The real analytics bus: it keeps the context up to date and sends each event down its handler's channels.
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "kit/analytics/analytics.h"
#include "kit/analytics/analytics_context.h"
#include "kit/analytics/attribution_link.h"
#include "kit/analytics/goals.h"

namespace bedside {

class IThreadingService;

/// `Track` only posts to the main thread, where everything else happens; so nothing here needs a lock.
class AnalyticsService final : public IAnalyticsService {
 public:
  AnalyticsService(const std::vector<CpaEvent>& cpaEvents, GameContext game, int session_number, IUAService& uaService);

  void Track(TrackedEvent event) override;
  void RegisterEventHandler(AnalyticsEventHandler eventHandler) override;
  std::string AdjustAdId() override { return attribution_.AdjustAdId(); }

 private:
  void ReportSystemLoadTracking();
  void Receive(const TrackedEvent& event);
  void Handle(const TrackedEvent& event);
  /// False for an event that exists only to change the context.
  bool UpdateContext(const TrackedEvent& event);
  void Send(const AnalyticsEventHandler& handler, const TrackedEvent& event);

  IThreadingService& threading_;
  std::unordered_map<std::type_index, AnalyticsEventHandler> _handlers;
  AnalyticsContext _analyticsContext;
  std::vector<TrackedEvent> _eventsQueue;  ///< Waits for the kit to be initialised.
  CpaEventsService _cpaEventsService;
  AttributionLink attribution_;
};

}  // namespace bedside
