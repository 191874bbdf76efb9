/*
 * Resolves the graphics level from the stored override or, without one, from the device's memory
 * and graphics chip, and caches it for the run. Saving an override rewrites the cache too, which
 * is how the next SetupQualitySettings picks it up.
 */
#include "game/foundation/game_quality.h"

#include <array>

#include "engine/graphics/quality.h"
#include "engine/io/device.h"
#include "game/foundation/game_config.h"
#include "game/saving/persistent_data.h"

namespace bedside {
namespace {

constexpr std::array BAD_GPUS{"Adreno (TM) 308"};
constexpr int kSmallSystemMemoryMb = 3076;
constexpr int kSmallGraphicsMemoryMb = 1024;
constexpr int kUnchosen = -1;

AppStatic<int> CachedQualityIndex{kUnchosen};

}  // namespace

void GameQuality::SetupQualitySettings() { Quality::SetLevel(GetUserQualitySettingsIndex()); }

int GameQuality::GetUserQualitySettingsIndex() {
  if (CachedQualityIndex == kUnchosen) {
    CachedQualityIndex = HasQualityOverride() ? GetQualityOverrideIndex() : GetQualitySettingsIndexForDevice();
  }
  return CachedQualityIndex;
}

int GameQuality::GetQualitySettingsIndexForDevice() {
  const DeviceHardware* device = Service<DeviceHardware>();
  // With the switch off, or no hardware service to ask, the device is not judged and gets the high
  // level.
  if (Config().dynamic_quality != 1 || !device) return Quality::kHigh;
  // Both limits are strict: exactly 1024 MB of graphics memory still counts as weak.
  const bool strong =
      device->system_memory_mb > kSmallSystemMemoryMb && device->graphics_memory_mb > kSmallGraphicsMemoryMb;
  return strong && std::ranges::count(BAD_GPUS, device->graphics_name) == 0 ? Quality::kHigh : Quality::kLow;
}

bool GameQuality::HasQualityOverride() { return PersistentData::HasKey(QUALITY_KEY); }

int GameQuality::GetQualityOverrideIndex() { return PersistentData::GetInt(QUALITY_KEY, kUnchosen); }

void GameQuality::SaveQualityOverrideIndex(int index) {
  PersistentData::SetInt(QUALITY_KEY, index);
  // Set before the event, so that listeners who ask for the index get the new one.
  CachedQualityIndex = index;
  OnQualityIndexChanged(index);
}

}  // namespace bedside
