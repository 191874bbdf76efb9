/// The publisher kit's facade. The kit starts itself; the game waits for `Initialized`, then reads its configuration
/// through `Data` and shows ads through `Ads`.
#pragma once

#include "engine/core/component.h"
#include "kit/ads/ads.h"
#include "kit/config/data.h"

namespace bedside {

class IAnalyticsService;
class IAppStoreService;
class IBuildInfoService;
class ILifecycleManager;
class ILoggerService;
class IThreadingService;
class IUAService;
struct AppMarketConfig;
struct AppRegistrySettings;

class Tavrix final : public Component {
 public:
  static constexpr const char* Version = "1.5.4";
  static constexpr const char* LoggerOrigin = "Tavrix";

  /// A game's optional hook into start-up.
  class IExtension {
   public:
    virtual ~IExtension() = default;
    /// Runs before anything but the build information is up.
    virtual Routine OnPreInit() = 0;
    /// Runs whenever the consent service shows no form of its own. Ads start when it ends.
    virtual Routine ShowDefaultConsentDialog() = 0;
  };

  static bool Initialized();

  /// Refuses every show until the ad services are up.
  static IAdsService& Ads();
  static bool IsAdsDisabled();
  /// For later launches too, until `EnableAds`.
  static void DisableAds();
  static bool IsDebugDevice();
  static ILifecycleManager& LifecycleManager();
  /// Throws when the application has no readable settings.
  static const AppRegistrySettings& Settings();
  static const AppMarketConfig& CurrentAppMarketConfig();

  // Any thread may use these three, once the main thread has.
  static ILoggerService& Logger();
  static IAnalyticsService& Analytics();
  static IThreadingService& Threading();

  // These throw until the kit is initialised.
  static Tavrix& Instance();
  static IDataService& Data();
  static IUAService& UA();
  static IAppStoreService& AppStore();
  static IBuildInfoService& BuildInfoService();
  static void EnableAds();

  void OnCreate() override;
  void OnDestroy() override;

  IExtension* extension = nullptr;

 private:
  Routine Init();
  void UpdateAnalyticsService();

  bool is_running_kit_ = false;
};

/// Puts the kit object into the scene that is being built, which should be the first. It outlives that scene.
Tavrix& AddPublisherKit();

}  // namespace bedside
