/// The handlers of the kit's own event records.
#pragma once

#include <vector>

#include "kit/analytics/analytics.h"

namespace bedside {

const std::vector<AnalyticsEventHandler>& BuiltInEventHandlers();

}  // namespace bedside
