/// The kit's view of the applied configuration, and the launch counters that go with it.
#pragma once

#include <utility>

#include "kit/config/data.h"
#include "kit/partner/partner_state.h"
#include "kit/settings/app_settings.h"

namespace bedside {

struct DataKeys {
  static constexpr const char* InitialVersion = "game.initial_version";
  static constexpr const char* SessionNumber = "game.session_number";
};

class DataService final : public IDataService {
 public:
  /// Counts this launch.
  explicit DataService(const AppRegistrySettings& settings);

  static const std::string& GetCurrentConfigVersion();

  const std::string& InitialConfigVersion() const override { return initial_version_; }
  const std::string& CurrentConfigVersion() const override { return current_version_; }
  int SessionSerialNumber() const override { return session_number_; }
  int GenerateNextSessionSerialNumber() override;
  bool IsFirstGameStart() const override { return first_start_; }

  const TavrixConfig& GameConfig() const override { return remote_; }
  const bedside::AdConfig& AdConfig() const override { return remote_.adConfig; }
  const std::vector<CpaEvent>& CpaEvents() const override { return remote_.cpaEvents; }
  const bedside::SessionTracking& SessionTracking() const override { return remote_.sessionTracking; }
  const bedside::CmpConfig& CmpConfig() const override { return remote_.cmp; }
  const bedside::AppFlags& AppFlags() const override { return _settings.config.app.flags; }

 private:
  TavrixConfig& CustomConfig(const std::type_info& type, ConfigReader read) override;

  const AppRegistrySettings& _settings;
  const RemoteGameConfig& remote_;
  std::string initial_version_;
  std::string current_version_;
  int session_number_ = 0;
  bool first_start_ = false;
  // One or two entries, looked up many times a frame: a scan beats hashing the type's name.
  std::vector<std::pair<const std::type_info*, std::shared_ptr<TavrixConfig>>> _customConfigs;
};

}  // namespace bedside
