/// Short taps of vibration, while the player's setting allows them.
#pragma once

namespace bedside {

class HapticFeedback {
 public:
  /// Strengths 1 and 2 are firmer than the rest.
  static void Emit(int strength = 0);
  /// Takes over the player's setting.
  static void RefreshHapticSettings();
};

}  // namespace bedside
