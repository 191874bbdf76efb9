/// Keeps the totals that goals follow, and fires the goals.
#include "kit/analytics/goals.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "kit/analytics/events.h"

namespace bedside {
namespace {

using Total = CpaEventsService::Total;

// One kind of goal that the configuration may name. Two kinds can follow the same total and differ
// only in has_target, which decides between firing once at a limit and firing at each rise.
struct CpaEventDefinition {
  std::string_view type;
  Total total;
  bool has_target;
  const char* description;
};

// A goal of type "level_count" with value 10 fires once, when the highest completed level reaches
// 10. For "level_completed" the value is ignored.
constexpr CpaEventDefinition kDefinitions[] = {
    {"level_count", Total::MaxCompletedLevel, true, "Level count"},
    {"ad_int_count", Total::AdImpressionsInt, true, "Interstitial AD impression count"},
    {"ad_rwd_count", Total::AdImpressionsRwd, true, "Rewarded AD impression count"},
    {"level_completed", Total::MaxCompletedLevel, false, "Level completed"},
    {"ad_int_impression", Total::AdImpressionsInt, false, "Interstitial AD impression"},
    {"ad_rwd_impression", Total::AdImpressionsRwd, false, "Rewarded AD impression"},
};

// The enumerator's value is the index, so the keys must stand in the order of Total. They name
// stored data: a changed key would start its total afresh.
const char* KeyOf(Total total) {
  constexpr const char* kKeys[] = {"CpaEventsService.MaxCompletedLevel", "CpaEventsService.AdImpressionsInt",
                                   "CpaEventsService.AdImpressionsRwd"};
  return kKeys[static_cast<size_t>(total)];
}

int Stored(Total total) { return Preferences::GetInt(KeyOf(total)); }

}  // namespace

CpaEventsService::CpaEventTracker::CpaEventTracker(const CpaEvent& goal) : _eventKey(goal.eventKey) {
  const auto* definition = std::ranges::find(kDefinitions, goal.type, &CpaEventDefinition::type);
  if (definition == std::end(kDefinitions)) throw std::invalid_argument("Unsupported CPA event type: " + goal.type);
  if (_eventKey.find_first_not_of(" \t\r\n") == std::string::npos) throw std::invalid_argument("Event key is empty");
  if (definition->has_target) {
    // CpaEvent::value defaults to 0, so a counting goal whose configuration leaves the value out
    // is refused here too.
    if (goal.value <= 0) throw std::invalid_argument("targetLimit must be a positive number for event: " + _eventKey);
    _targetLimit = goal.value;
  }
  total = definition->total;
  description = definition->description;
}

void CpaEventsService::CpaEventTracker::Notify(IAnalyticsService& analytics, int value) const {
  std::string line = fmt::format("[CPA {}] {}", _eventKey, description);
  if (_targetLimit) {
    const std::string fired_key = "AdjustCpaTracker.Events." + _eventKey;
    // With a target of 10, a value of 9 returns here, 10 goes on and sets the mark, and 11 finds
    // the mark and returns. The mark belongs to the event key, so targeted goals that share a key
    // also share the one firing.
    if (value < *_targetLimit || Preferences::GetInt(fired_key) == 1) return;
    Preferences::SetInt(fired_key, 1);
    line += fmt::format(":{}/{}", value, *_targetLimit);
  }
  analytics.TrackEvent(CpaAnalyticsEvent{_eventKey});
  Log::Info(line);
}

CpaEventsService::CpaEventsService(IAnalyticsService& analyticsService, const std::vector<CpaEvent>& cpaEvents)
    : _analyticsService(analyticsService) {
  for (const CpaEvent& goal : cpaEvents) {
    try {
      // When the constructor throws, nothing is added, so a bad goal is reported and left out
      // while the loop goes on with the rest.
      _eventTrackers.emplace_back(goal);
    } catch (const std::invalid_argument&) {
      _analyticsService.TrackEvent(
          TavrixExceptionEvent{Failure::Current(), "Failure while setup CPA event tracker @ " + goal.type});
    }
  }
  for (const CpaEventTracker& tracker : _eventTrackers) {
    // Goals without a target are passed over, because Notify would report them at every launch
    // although their total has not grown.
    if (tracker._targetLimit) tracker.Notify(_analyticsService, Stored(tracker.total));
  }
}

void CpaEventsService::TrackLevelComplete(int level) {
  // Only a new highest level counts. With 7 stored, completing level 5 or 7 again changes nothing
  // and fires no goal, not even "level_completed".
  if (level > Stored(Total::MaxCompletedLevel)) Raise(Total::MaxCompletedLevel, level);
}

void CpaEventsService::TrackAdImpression(AdType adType) {
  if (!IsFullScreen(adType)) return;
  // Every full-screen type other than Rewarded is counted as an interstitial.
  const Total total = adType == AdType::Rewarded ? Total::AdImpressionsRwd : Total::AdImpressionsInt;
  Raise(total, Stored(total) + 1);
}

void CpaEventsService::Raise(Total total, int value) {
  // Stored before the trackers run, so a goal that fires never runs ahead of the total on record.
  Preferences::SetInt(KeyOf(total), value);
  for (const CpaEventTracker& tracker : _eventTrackers) {
    if (tracker.total == total) tracker.Notify(_analyticsService, value);
  }
}

}  // namespace bedside
