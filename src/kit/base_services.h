/// The kit's services, bundled for the ad code, which starts before the facade hands them all out.
#pragma once

#include "kit/analytics/analytics.h"
#include "kit/logging/logger.h"
#include "kit/tavrix.h"
#include "kit/threading/dispatcher.h"

namespace bedside {

struct TavrixBaseServices {
  ILoggerService& Logger;
  IDataService& Data;
  IAnalyticsService& Analytics;
  IThreadingService& Threading;
  Tavrix::IExtension* Extension = nullptr;
};

}  // namespace bedside
