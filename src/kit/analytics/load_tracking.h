/// When each phase of start-up was reached, kept until the analytics service can report it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/per_app.h"
#include "kit/analytics/events.h"

namespace bedside {

struct SystemLoadTracking {
  static SystemLoadTracking& Get() { return PerApp<SystemLoadTracking>(); }

  /// Keeps the first status of the launch.
  void HandleConsentStatusUpdate(bedside::ConsentStatus status) {
    if (!ConsentStatus) ConsentStatus = status;
  }

  LoadTimeInfoEvent SubsystemRegistration{0, 0};
  LoadTimeInfoEvent AfterAssembliesLoaded{0, 0};
  LoadTimeInfoEvent BeforeSplashScreen{0, 0};
  LoadTimeInfoEvent RuntimeInitialized{0, 0};
  float PlayvornInitStarted = 0;
  LoadTimeInfoEvent PlayvornInitialized{0, 0};
  float ApplovinMaxInitStartTime = 0;
  std::optional<bedside::ConsentStatus> ConsentStatus;
};

/// Logs "<label> @ 1.23s" and tracks the event.
void ReportSubsystemLoaded(const std::string& label, const SubsystemLoadEvent& event);

}  // namespace bedside
