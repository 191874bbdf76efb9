/*
 * Taps the device's vibrator if a cached copy of the player's setting allows it. Code that changes
 * the setting must call RefreshHapticSettings, or Emit goes by the old value.
 */
#include "game/foundation/haptic_feedback.h"

#include <optional>

#include "engine/io/device.h"
#include "game/foundation/game_manager.h"

namespace bedside {
namespace {

/// Empty until the setting is first read.
AppStatic<std::optional<bool>> hapticEnabled;

}  // namespace

void HapticFeedback::Emit(int strength) {
  // An empty optional would make value() below throw.
  if (!hapticEnabled->has_value()) RefreshHapticSettings();
  Vibrator* vibrator = Service<Vibrator>();
  if (!vibrator || !hapticEnabled->value()) return;
  vibrator->Perform(strength == 1 || strength == 2 ? Vibrator::Tap::Firm : Vibrator::Tap::Light);
}

void HapticFeedback::RefreshHapticSettings() { hapticEnabled = *GameManager::m_IsHapticOn; }

}  // namespace bedside
