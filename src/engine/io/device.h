/// What the game asks of the device itself. Both are services, and either may be missing.
#pragma once

#include <string>

namespace bedside {

struct DeviceHardware {
  int system_memory_mb = 0;
  int graphics_memory_mb = 0;
  std::string graphics_name;
};

class Vibrator {
 public:
  enum class Tap { Light, Firm };

  virtual ~Vibrator() = default;
  /// Whatever the device's own setting for touch feedback is.
  virtual void Perform(Tap tap) = 0;
};

}  // namespace bedside
