/// Obtains the configuration document once a launch: a local copy at once, and a fresh one from the server.
#pragma once

#include <string>

#include "engine/core/routine.h"

namespace bedside {

class PlayvornRemoteConfig {
 public:
  /// `firstConfigLoaded`: a download has been applied for this application version before. Start-up then goes on with
  /// the cached copy, and the answer only serves the next launch.
  static Routine RemoteConfigRoutine(bool firstConfigLoaded);

  /// Applies the cache file, or the default copy when that is missing or broken.
  static void LoadLocalGameConfig(const std::string& gameId, const std::string& localVersion);
  /// Writes the cache file of the running application version.
  static void EmbedConfig(const std::string& jsonString, const std::string& gameId);
  static std::string GetEndPoint();

  /// Of the document in force; empty when there is none.
  static const std::string& version();
  /// The configuration of this launch is settled.
  static bool initialized();
};

}  // namespace bedside
