/// Notes when the application leaves the foreground. A session lasts a whole launch, however long the player is away.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace bedside {

class TavrixSessionTracker final : public Component {
 public:
  /// Whole seconds of the device's clock; 0 while the player is here.
  int64_t PausedOnTime() const { return _pausedOnTime; }

  void OnApplicationFocus(bool focused) override {
    _pausedOnTime = focused ? 0 : static_cast<int64_t>(Time::DeviceClock());
  }
  void OnApplicationPause(bool paused) override {
    if (paused) OnApplicationFocus(false);
  }

 private:
  int64_t _pausedOnTime = 0;
};

}  // namespace bedside
