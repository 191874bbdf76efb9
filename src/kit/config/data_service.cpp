/// Keeps the launch counters and the typed records.
#include "kit/config/data_service.h"

#include <limits>

#include "engine/core/component.h"
#include "engine/io/preferences.h"
#include "kit/config/remote_config.h"
#include "kit/logging/logger.h"
#include "kit/tavrix.h"

namespace bedside {

DataService::DataService(const AppRegistrySettings& settings)
    : _settings(settings),
      remote_(PartnerState::Get().remoteConfig),
      current_version_(GetCurrentConfigVersion()),
      first_start_(!Preferences::HasKey(DataKeys::InitialVersion)) {
  // first_start_ was read in the initialiser list, before this line creates the key. The other way
  // round, no launch would count as the first.
  if (first_start_) Preferences::SetString(DataKeys::InitialVersion, current_version_);
  initial_version_ = Preferences::GetString(DataKeys::InitialVersion);
  Tavrix::Logger().SetCustomKey("initial_config", initial_version_);
  Tavrix::Logger().SetCustomKey("current_config", current_version_);
  GenerateNextSessionSerialNumber();
}

const std::string& DataService::GetCurrentConfigVersion() { return PlayvornRemoteConfig::version(); }

int DataService::GenerateNextSessionSerialNumber() {
  session_number_ = Preferences::GetInt(DataKeys::SessionNumber);
  // At the largest int the number stays put, since one more would overflow.
  if (session_number_ < std::numeric_limits<int>::max()) ++session_number_;
  Preferences::SetInt(DataKeys::SessionNumber, session_number_);
  Preferences::Save();
  return session_number_;
}

TavrixConfig& DataService::CustomConfig(const std::type_info& type, ConfigReader read) {
  // Compares the type_info objects and not their addresses, as one type may have several.
  for (const auto& [known_type, config] : _customConfigs) {
    if (*known_type == type) return *config;
  }
  std::shared_ptr<TavrixConfig> config;
  // A configuration that does not fit makes Guard report it, and the defaults read from a null
  // value take its place. Either result is kept, so the reading happens once per type. The object
  // is held by pointer, so references handed out survive the vector's growth.
  const bool fits = Tavrix::Logger().Guard(Tavrix::LoggerOrigin, "Remote config does not fit " + TypeName(type),
                                           [&] { config = read(PartnerState::Get().remoteConfigJson); });
  return *_customConfigs.emplace_back(&type, fits ? config : read(Json())).second;
}

}  // namespace bedside
