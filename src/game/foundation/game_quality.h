/// Chooses the graphics quality level, once for each run.
#pragma once

#include "engine/core/event.h"

namespace bedside {

class GameQuality {
 public:
  static constexpr const char* QUALITY_KEY = "QUALITY_SETTINGS";
  static inline Event<int> OnQualityIndexChanged;

  static void SetupQualitySettings();
  /// The stored override if there is one, else what suits the device.
  static int GetUserQualitySettingsIndex();
  static int GetQualitySettingsIndexForDevice();

  static bool HasQualityOverride();
  static int GetQualityOverrideIndex();
  /// Takes effect at the next SetupQualitySettings.
  static void SaveQualityOverrideIndex(int index);
};

}  // namespace bedside
