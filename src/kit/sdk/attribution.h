/// The attribution service, which knows the campaign that brought the player.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace bedside {

// Holds the records exchanged with the attribution service and the interface that starts it,
// queries it and sends it events and ad revenue.
struct Attribution {
  std::string network;
  std::string campaign;
  std::string adgroup;
  std::string creative;
  std::string tracker_token;
  // Empty when no cost is known, which differs from a cost of zero.
  std::optional<double> cost;
  std::string cost_currency;
};

struct AttributedAdRevenue {
  std::string source;
  double amount = 0;
  std::string currency;
  std::string network;
  std::string ad_unit;
  std::string placement;
};

struct AttributionSetup {
  std::string app_token;
  // On by default, so a test setup has to turn it off explicitly.
  bool production = true;
  std::function<void(Attribution)> attribution_changed;
  std::function<void(std::string device_id)> session_succeeded;
};

/// Every callback may come on any thread.
class IAttribution {
 public:
  virtual ~IAttribution() = default;

  virtual void AddGlobalParameter(const std::string& key, const std::string& value) = 0;
  virtual void Start(AttributionSetup setup) = 0;
  virtual void AskEnabled(std::function<void(bool)> answer) = 0;
  virtual void AskDeviceId(std::function<void(std::string)> answer) = 0;
  // UAService treats an empty answer like an empty campaign name: both count as Organic.
  virtual void AskAttribution(std::function<void(std::optional<Attribution>)> answer) = 0;
  virtual void TrackEvent(const std::string& token) = 0;
  virtual void TrackAdRevenue(const AttributedAdRevenue& revenue) = 0;
};

}  // namespace bedside
