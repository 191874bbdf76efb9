/// Stand-ins for what a phone and its app store provide.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "kit/sdk/advertising_id.h"
#include "kit/sdk/device_facts.h"
#include "kit/sdk/resources.h"
#include "kit/sdk/store_review.h"
#include "standins/stand_in.h"

namespace bedside {

/// Reads "content/resources/<name>.json".
class ContentResources final : public IResources {
 public:
  std::optional<std::string> ReadText(const std::string& name) override;

  /// Take the place of the files; an absent text hides one.
  std::map<std::string, std::optional<std::string>> overrides;
};

/// The same facts on every machine, so that a run depends on its seed and its touches alone.
class DeviceStandIn final : public IDeviceFacts, public StandIn {
 public:
  explicit DeviceStandIn(CallLog& log) : StandIn(log, "device") {}

  std::string Model() override { return "Desktop"; }
  std::string OperatingSystem() override { return "Linux"; }
  std::string UniqueId() override;
  std::string PerformanceClass() override { return "high"; }
  std::string LanguageName() override { return language_name; }
  std::string LanguageCode() override { return language_code; }
  std::string Reachability() override { return "ReachableViaLocalNetwork"; }
  int64_t MillisecondsSinceProcessStart() override;
  int64_t MillisecondsSinceActivityCreation() override { return MillisecondsSinceProcessStart(); }

  std::string language_name = "English";
  std::string language_code = "en";
};

class AdvertisingIdStandIn final : public IAdvertisingId, public StandIn {
 public:
  explicit AdvertisingIdStandIn(CallLog& log) : StandIn(log, "advertising_id") {}

  void StartLookup() override;
  bool IsLookingUp() override { return looking_up_; }
  std::string Id() override { return id; }

  std::string id = "bed51de0-0000-4000-8000-000000000001";

 private:
  bool looking_up_ = false;
};

/// Like a store that has decided not to show its dialog.
class StoreReviewStandIn final : public IStoreReview, public StandIn {
 public:
  explicit StoreReviewStandIn(CallLog& log) : StandIn(log, "store_review") {}

  void RequestReview(std::function<void(std::optional<std::string>)> answer) override;
  void LaunchReview(const std::string& ticket) override { Record("LaunchReview", {{"ticket", ticket}}); }
};

}  // namespace bedside
