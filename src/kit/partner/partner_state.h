/// What the partner bridge knows in this launch, and the part of it that its settings file keeps.
#pragma once

#include <atomic>
#include <string>

#include "engine/core/object.h"
#include "engine/data/json_record.h"
#include "kit/config/remote_game_config.h"
#include "kit/partner/playvorn.h"

namespace bedside {

/// "PlayvornSettings.json" in the data folder.
struct PlayvornSavedSettings {
  std::string deviceId;
  std::string source, campaign, creative, tracker, externalDeviceId, sourceAppId;
  int level = 0;
  int stage = 0;
  bool trackingPopupShown = false;
  bool noads = false;
  /// The application version for which a downloaded configuration was last applied.
  std::string remoteConfigLoadedVersion;
  /// The configuration version of the previous start.
  std::string lastRemoteConfigVersion;
  BEDSIDE_RECORD(deviceId, source, campaign, creative, tracker, externalDeviceId, sourceAppId, level, stage,
                 trackingPopupShown, noads, remoteConfigLoadedVersion, lastRemoteConfigVersion)
};

struct PartnerState {
  static PartnerState& Get();

  Playvorn::State CurrentState = Playvorn::State::Initial;
  Ref<Playvorn> instance;
  /// Also the one place where the attribution texts are held.
  PlayvornSavedSettings playvornSavedSettings;

  RemoteGameConfig remoteConfig;
  /// The whole "game_config" object; null when there is none.
  Json remoteConfigJson;
  /// The logger reads it on any thread.
  std::atomic<bool> debugDevice = false;
  bool mediationDebugger = false;
  bool isLocalConfig = false;

  std::string appVersion;
  std::string device, deviceId, deviceIDFA, deviceOS;
  bool noAds = false;
  bool _level_started = false;
};

}  // namespace bedside
