/// Cost-per-action goals: milestones of play, set remotely, that are reported to the attribution service.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/analytics/analytics.h"
#include "kit/config/remote_game_config.h"
#include "kit/sdk/ad_types.h"

namespace bedside {

class CpaEventsService {
 public:
  /// The running totals that a goal can follow.
  enum class Total { MaxCompletedLevel, AdImpressionsInt, AdImpressionsRwd };

  /// Reports each goal that makes no sense, and fires those whose target was reached before they were set.
  CpaEventsService(IAnalyticsService& analyticsService, const std::vector<CpaEvent>& cpaEvents);

  void TrackLevelComplete(int level);
  void TrackAdImpression(AdType adType);

 private:
  /// One goal. With a target it fires once for good; without one, each time its total grows.
  struct CpaEventTracker {
    /// Throws std::invalid_argument.
    explicit CpaEventTracker(const CpaEvent& goal);
    void Notify(IAnalyticsService& analytics, int value) const;

    Total total;
    const char* description;
    std::string _eventKey;
    std::optional<int> _targetLimit;
  };

  void Raise(Total total, int value);

  IAnalyticsService& _analyticsService;
  std::vector<CpaEventTracker> _eventTrackers;
};

}  // namespace bedside
