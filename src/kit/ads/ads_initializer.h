/// Brings the ads up behind the consent flow, and installs them in the facade once the mediation service is ready.
#pragma once

#include <memory>

#include "kit/ads/ads_environment.h"
#include "kit/ads/consent_flow.h"

namespace bedside {

class AdsService;

struct AdsServiceInitializerContext {
  TavrixBaseServices Services;
  bedside::AdsService& AdsService;
  const bedside::AppMarketConfig& AppMarketConfig;
};

/// Owns the loaders and show services, and so must live as long as the facade is in use.
class AdsServiceInitializer {
 public:
  explicit AdsServiceInitializer(const AdsServiceInitializerContext& context);
  ~AdsServiceInitializer();

  /// Ends once consent is settled; the mediation service finishes starting later. It runs again when ads are switched
  /// back on, and then reinstalls what it has built: a second chain would load and report everything twice.
  Routine Initialize();

 private:
  struct Chain;

  void InitAdsService(bool consent);
  void InitMaxSdk();
  void OnMaxSdkInitialized(bool success);
  void InitMaxSdkAdUnits();
  Routine RefreshBanner();

  AdsEnvironment env_;
  AdsService& _adsService;
  ConsentFlow consent_;
  std::unique_ptr<Chain> chain_;
  bool _cmpComplete = false;
  bool ad_units_ready_ = false;
};

}  // namespace bedside
