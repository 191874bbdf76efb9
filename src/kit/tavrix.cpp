/// Owns the kit's services and brings them up, one step a frame.
#include "kit/tavrix.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/per_app.h"
#include "engine/io/http_client.h"
#include "kit/ads/ads_initializer.h"
#include "kit/ads/ads_service.h"
#include "kit/analytics/analytics_service.h"
#include "kit/analytics/analytics_start.h"
#include "kit/analytics/lazy_analytics_service.h"
#include "kit/analytics/load_tracking.h"
#include "kit/config/data_service.h"
#include "kit/config/remote_config.h"
#include "kit/logging/exception_tracker.h"
#include "kit/logging/logger_outputs.h"
#include "kit/services/app_store.h"
#include "kit/services/session_tracker.h"
#include "kit/services/user_acquisition.h"
#include "kit/settings/build_info.h"
#include "kit/settings/json_document.h"
#include "kit/threading/lifecycle_manager.h"

namespace bedside {
namespace {

constexpr double InitCheckInterval = 0.1;
constexpr double PostInitDelay = 1.0;

/// Everything lives until the application ends, so the services can hold plain references to the ones above them.
struct Kit {
  // The body runs once all members exist, so the output can be given `initialized` and the logger
  // is ready for the first message.
  Kit() { logger.AddOutput(std::make_unique<ConsoleLoggerOutput>(initialized, PartnerState::Get().debugDevice)); }

  bool loading = false;
  // The gate for InitializedKit. Init sets it after the parts behind that gate have been filled.
  std::atomic<bool> initialized = false;
  Ref<Tavrix> instance;

  LoggerService logger;
  LazyAnalyticsService analytics;
  // The optional parts stay empty until their step in Init, except for threading, settings and
  // ads, which are made on first use. Members are destroyed from the last to the first, so keep a
  // service below those it refers to.
  std::optional<MainThreadQueue> threading;
  std::optional<AppRegistrySettings> settings;
  std::optional<AdsService> ads;
  std::optional<BuildInfoService> build_info;
  std::optional<DataService> data;
  std::optional<UAService> user_acquisition;
  std::optional<AnalyticsService> real_analytics;
  std::unique_ptr<AdsServiceInitializer> ads_initializer;
  AppStoreService app_store;
  LifecycleManager lifecycle;
};

// One flag stands for all the parts, so the accessors that go through here dereference them
// without checking each.
Kit& InitializedKit() {
  Kit& kit = PerApp<Kit>();
  if (!kit.initialized) throw std::logic_error("Tavrix is not initialized");
  return kit;
}

// Made on first use, so a game can disable ads before Init reaches them. Init later hands this
// same object to the initializer, and the earlier choice is not lost.
AdsService& AdsFacade() {
  std::optional<AdsService>& ads = PerApp<Kit>().ads;
  return ads ? *ads : ads.emplace();
}

void LogBuildInfo(const IBuildInfoService& build) {
  if (build.IsAvailable()) {
    Tavrix::Logger().Log(Tavrix::LoggerOrigin, fmt::format("BuildInfoService is ready : id [{}] git ref [{}]",
                                                           build.BuildInfo().Id, build.BuildInfo().GitRef));
  } else {
    Tavrix::Logger().LogWarning(Tavrix::LoggerOrigin, "BuildInfoService is not available");
  }
}

// A game may have started Playvorn itself, so Init is called only in the initial state; in any
// other state this just waits. The wait has no limit, and the later steps of start-up wait with
// it.
Routine InitPlayvorn() {
  SystemLoadTracking::Get().PlayvornInitStarted = TimeUtils::GetSecondsSinceProcessStarted();
  if (Playvorn::CurrentState() == Playvorn::State::Initial) Playvorn::Init();
  while (Playvorn::CurrentState() != Playvorn::State::Initialized) co_await RealSeconds(InitCheckInterval);
  SystemLoadTracking::Get().PlayvornInitialized = LoadTimeInfoEvent();
}

void ValidateRemoteConfig() {
  if (!PlayvornRemoteConfig::version().empty()) return;
  Tavrix::Logger().LogError(Tavrix::LoggerOrigin, "Remote config is not set",
                            Failure::Of("PlayvornRemoteConfig version is empty"));
}

struct AdsConfig {
  int64_t timestamp = 0;
  BEDSIDE_RECORD(timestamp)
};

// The caller has already ruled out success, so whatever is not one of the two named results counts
// as a processing error.
const char* NameOfFailure(HttpResult result) {
  if (result == HttpResult::ConnectionError) return "ConnectionError";
  return result == HttpResult::ProtocolError ? "ProtocolError" : "DataProcessingError";
}

/// Only measures how long the publisher's endpoint takes to answer.
Routine FetchAdsRemoteConfig() {
  const std::string& host = Tavrix::Settings().servers.functionsHost;
  if (host.empty()) co_return;
  const float requestStart = TimeUtils::GetSecondsSinceProcessStarted();
  // The call is kept in the routine across frames, because destroying it would end the transfer.
  const auto call = Service<HttpClient>()->Send({.url = host + "/remoteConfig"});
  while (!call->Poll()) co_await NextFrame();

  // A copy, so that a body that cannot be read can turn a successful transfer into a failure and
  // share the log line below.
  HttpResult result = call->Response().result;
  try {
    // The body is parsed only after a success, so an error page is not reported as bad JSON. A
    // timestamp of 0, also the value when none is given, sends no event and logs nothing.
    if (result == HttpResult::Success && ReadDocument<AdsConfig>(call->Response().body).timestamp != 0) {
      Tavrix::Analytics().TrackEvent(SubsystemLoadEvent{"AdsRemoteConfig", Tavrix::Version, requestStart});
    }
  } catch (const JsonError&) {
    result = HttpResult::DataProcessingError;
  }
  if (result != HttpResult::Success) {
    Tavrix::Logger().LogError(Tavrix::LoggerOrigin,
                              fmt::format("Remote config download error {}", NameOfFailure(result)));
  }
}

}  // namespace

Tavrix& AddPublisherKit() {
  // Once a kit has begun loading, a further call must not overwrite the times already recorded.
  if (!PerApp<Kit>().loading) {
    // This engine has no separate phases before its first scene, so all three are reached here.
    SystemLoadTracking& tracking = SystemLoadTracking::Get();
    tracking.SubsystemRegistration = tracking.AfterAssembliesLoaded = tracking.BeforeSplashScreen = LoadTimeInfoEvent();
  }
  return Object::Create("Tavrix").Add<Tavrix>();
}

void Tavrix::OnCreate() {
  // The exchange sets the flag and returns its old value. The first kit sees false and goes on; a
  // second sees true and destroys its own object. Its `is_running_kit_` stays false, so its
  // OnDestroy does not dispose what the first kit still uses.
  if (std::exchange(PerApp<Kit>().loading, true)) return object().Destroy();
  is_running_kit_ = true;
  SystemLoadTracking::Get().RuntimeInitialized = LoadTimeInfoEvent();
  object().KeepAcrossScenes();
  // The two routines run side by side, so the fetch may finish before or after analytics is up. It
  // must not rely on any step of Init.
  StartRoutine(Init());
  StartRoutine(FetchAdsRemoteConfig());
}

void Tavrix::OnDestroy() {
  if (is_running_kit_) LifecycleManager().Dispose();
}

// Runs the steps in order of need and gives a frame back between them. Data and user acquisition
// must exist before analytics takes them, and the ads step needs data and analytics. An exception
// that leaves a step ends the routine with `initialized` still false, so the guarded accessors
// keep throwing.
Routine Tavrix::Init() {
  Kit& kit = PerApp<Kit>();
  const float initStartTime = TimeUtils::GetSecondsSinceProcessStarted();
  kit.logger.SetCustomKey("Tavrix", Version);
  kit.logger.Log(LoggerOrigin, fmt::format("Initializing @ {:.2f}s", initStartTime));
  LogBuildInfo(kit.build_info.emplace());
  co_await NextFrame();

  // The kit does not own the hook. The pointer is read here and again when the ads context is
  // built, so it must be set early and stay valid.
  if (extension) co_await extension->OnPreInit();
  co_await NextFrame();

  co_await InitPlayvorn();
  co_await NextFrame();

  auto& exception_tracker = object().Add<TavrixExceptionTracker>();
  // These values are read only once Playvorn is up. The tracker is added even when tracking is
  // off, because ReportStored is called on it at the end in both cases.
  if (const ExceptionTracking& tracking = PartnerState::Get().remoteConfig.exceptionTracking; tracking.enabled) {
    exception_tracker.Init(tracking.timeout, tracking.logLevels);
  } else {
    exception_tracker.Disable();
  }
  co_await NextFrame();

  kit.data.emplace(Settings());
  co_await NextFrame();

  // The constructor already asks for the campaign type, so the request is under way before
  // analytics receives the service.
  kit.user_acquisition.emplace();
  co_await NextFrame();

  UpdateAnalyticsService();
  co_await NextFrame();

  kit.ads_initializer = std::make_unique<AdsServiceInitializer>(AdsServiceInitializerContext{
      {kit.logger, *kit.data, kit.analytics, Threading(), extension}, AdsFacade(), CurrentAppMarketConfig()});
  // Start-up waits for the ads here, so `initialized` turns true only after this attempt has
  // ended.
  co_await kit.ads_initializer->Initialize();
  co_await NextFrame();

  object().Add<TavrixSessionTracker>();
  co_await NextFrame();

  // The instance is stored before the flag. A reader that sees the flag set, on any thread, then
  // also finds the instance.
  kit.instance = this;
  kit.initialized = true;
  exception_tracker.ReportStored();
  // Carries the time taken at the top of Init, so the event covers the whole start-up and not just
  // its last step.
  ReportSubsystemLoaded("Initialized", {"Tavrix", Version, initStartTime});
  co_await Seconds(PostInitDelay);
  ValidateRemoteConfig();
}

// Needs data, build information and user acquisition in place, since it dereferences all three
// unchecked.
void Tavrix::UpdateAnalyticsService() {
  Kit& kit = PerApp<Kit>();
  const IDataService& data = *kit.data;
  object().Add<FirebaseInit>(kit.initialized);
  const GameContext game{data.CurrentConfigVersion(), data.InitialConfigVersion(), kit.build_info->BuildInfo().Id};
  kit.analytics.Initialize(
      kit.real_analytics.emplace(data.CpaEvents(), game, data.SessionSerialNumber(), *kit.user_acquisition));
  // A new player sends two events, first start and then game start; a returning one sends only the
  // second.
  if (data.IsFirstGameStart()) kit.analytics.TrackEvent(FirstGameStartEvent{});
  kit.analytics.TrackEvent(GameStartEvent{data.SessionSerialNumber(), Playvorn::isLocalConfig()});
}

bool Tavrix::Initialized() { return PerApp<Kit>().initialized; }
bool Tavrix::IsDebugDevice() { return Playvorn::debugDevice(); }

IAdsService& Tavrix::Ads() { return AdsFacade(); }
bool Tavrix::IsAdsDisabled() { return AdsFacade().IsPermanentlyDisabled(); }
void Tavrix::DisableAds() { AdsFacade().DisableAdsService(); }

// Instance comes first because it throws until the kit is initialised. That keeps the ads setting
// unchanged on an early call and guards `ads_initializer`, which is null before its step. The
// initialization runs on as a routine after this returns.
void Tavrix::EnableAds() {
  Tavrix& instance = Instance();
  AdsFacade().EnableAdsService();
  instance.StartRoutine(PerApp<Kit>().ads_initializer->Initialize());
}

// Loaded once and kept, so later changes to the environment have no effect. If loading throws,
// nothing is stored and the next call tries again.
const AppRegistrySettings& Tavrix::Settings() {
  std::optional<AppRegistrySettings>& settings = PerApp<Kit>().settings;
  if (!settings) settings = AppRegistrySettingsResolver::Load();
  return *settings;
}

const AppMarketConfig& Tavrix::CurrentAppMarketConfig() { return Settings().config.android.googlePlay; }

ILifecycleManager& Tavrix::LifecycleManager() { return PerApp<Kit>().lifecycle; }
ILoggerService& Tavrix::Logger() { return PerApp<Kit>().logger; }
IAnalyticsService& Tavrix::Analytics() { return PerApp<Kit>().analytics; }

// The first call makes both the queue and the object that drains it each frame. That object has to
// outlive the scene, or posted work would never run.
IThreadingService& Tavrix::Threading() {
  std::optional<MainThreadQueue>& threading = PerApp<Kit>().threading;
  if (!threading) {
    Object& dispatcher = Object::Create("Tavrix-MainThreadDispatcher");
    dispatcher.KeepAcrossScenes();
    dispatcher.Add<TavrixMainThreadDispatcher>(threading.emplace());
  }
  return *threading;
}

Tavrix& Tavrix::Instance() { return *InitializedKit().instance; }
IDataService& Tavrix::Data() { return *InitializedKit().data; }
IUAService& Tavrix::UA() { return *InitializedKit().user_acquisition; }
IAppStoreService& Tavrix::AppStore() { return InitializedKit().app_store; }
IBuildInfoService& Tavrix::BuildInfoService() { return *InitializedKit().build_info; }

}  // namespace bedside
