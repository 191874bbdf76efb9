/// The analytics facade, which keeps everything it is given until the real service exists.
#pragma once

#include <mutex>
#include <vector>

#include "kit/analytics/analytics.h"

namespace bedside {

struct StoreOnlyAnalyticsService final : IAnalyticsService {
  void Track(TrackedEvent event) override { Events.push_back(std::move(event)); }
  void RegisterEventHandler(AnalyticsEventHandler handler) override { EventHandlers.push_back(std::move(handler)); }
  std::string AdjustAdId() override { return ""; }

  std::vector<AnalyticsEventHandler> EventHandlers;
  std::vector<TrackedEvent> Events;
};

class LazyAnalyticsService final : public IAnalyticsService {
 public:
  /// Replays what was stored into the service, and forwards to it from then on.
  void Initialize(IAnalyticsService& analyticsService) {
    const std::lock_guard lock(mutex_);
    for (auto& handler : std::exchange(store_.EventHandlers, {})) {
      analyticsService.RegisterEventHandler(std::move(handler));
    }
    for (auto& event : std::exchange(store_.Events, {})) analyticsService.Track(std::move(event));
    _impl = &analyticsService;
  }

  void Track(TrackedEvent event) override {
    const std::lock_guard lock(mutex_);
    _impl->Track(std::move(event));
  }
  void RegisterEventHandler(AnalyticsEventHandler handler) override { _impl->RegisterEventHandler(std::move(handler)); }
  std::string AdjustAdId() override { return _impl->AdjustAdId(); }

 private:
  std::mutex mutex_;  ///< Orders `Track` on other threads against the switch.
  StoreOnlyAnalyticsService store_;
  IAnalyticsService* _impl = &store_;
};

}  // namespace bedside
