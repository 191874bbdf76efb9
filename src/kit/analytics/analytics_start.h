/// Starts the analytics service, and with it crash reporting and the persistent user id.
#pragma once

#include <atomic>
#include <string>

#include "engine/core/component.h"

namespace bedside {

class FirebaseInit final : public Component {
 public:
  static constexpr const char* FirebaseVersion = "12.5.0";
  static constexpr const char* LoggerOrigin = "FirebaseInit";

  explicit FirebaseInit(const std::atomic<bool>& kit_initialized) : kit_initialized_(kit_initialized) {}

  void OnFirstFrame() override;

 private:
  const std::atomic<bool>& kit_initialized_;
};

}  // namespace bedside
