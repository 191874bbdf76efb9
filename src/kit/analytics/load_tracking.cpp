/// Reports a finished step of start-up.
#include "kit/analytics/load_tracking.h"

#include <fmt/core.h>

#include "kit/analytics/analytics.h"
#include "kit/logging/logger.h"
#include "kit/tavrix.h"

namespace bedside {

// The time logged is the one in the event, not that of the call: a ProcessTime of 1.234 gives
// "label @ 1.23s".
void ReportSubsystemLoaded(const std::string& label, const SubsystemLoadEvent& event) {
  Tavrix::Logger().Log(Tavrix::LoggerOrigin, fmt::format("{} @ {:.2f}s", label, event.LoadTime.ProcessTime));
  Tavrix::Analytics().TrackEvent(event);
}

}  // namespace bedside
