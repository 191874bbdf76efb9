/// Hands out the remote configuration as typed records. The game reaches it through `Tavrix::Data()`.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/data/json_record.h"
#include "kit/config/tavrix_config.h"

namespace bedside {

struct AdConfig;
struct AppFlags;
struct CmpConfig;
struct CpaEvent;
struct SessionTracking;

class IDataService {
 public:
  virtual ~IDataService() = default;

  /// The "game_config" object as a `TConfig`: read at the first call, the same instance ever after. It holds the
  /// built-in defaults when there is no configuration, or one that does not fit.
  template <std::derived_from<TavrixConfig> TConfig>
  TConfig& GetCustomConfig() {
    return static_cast<TConfig&>(CustomConfig(typeid(TConfig), [](const Json& json) -> std::shared_ptr<TavrixConfig> {
      return std::make_shared<TConfig>(FromJson<TConfig>(json));
    }));
  }

  /// The configuration version at the installation's first start.
  virtual const std::string& InitialConfigVersion() const = 0;
  virtual const std::string& CurrentConfigVersion() const = 0;
  /// Counts launches from 1.
  virtual int SessionSerialNumber() const = 0;
  virtual int GenerateNextSessionSerialNumber() = 0;
  virtual bool IsFirstGameStart() const = 0;

  virtual const TavrixConfig& GameConfig() const = 0;
  virtual const bedside::AdConfig& AdConfig() const = 0;
  virtual const std::vector<CpaEvent>& CpaEvents() const = 0;
  virtual const bedside::SessionTracking& SessionTracking() const = 0;
  virtual const bedside::CmpConfig& CmpConfig() const = 0;
  virtual const bedside::AppFlags& AppFlags() const = 0;

 protected:
  /// Gives the built-in defaults for a null value.
  using ConfigReader = std::shared_ptr<TavrixConfig> (*)(const Json&);
  virtual TavrixConfig& CustomConfig(const std::type_info& type, ConfigReader read) = 0;
};

}  // namespace bedside
