/// Starts the partner platform and keeps it informed of the application's life: starts, frame rates, exceptions.
#include "kit/partner/playvorn.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "kit/analytics/analytics.h"
#include "kit/analytics/events.h"
#include "kit/config/remote_config.h"
#include "kit/logging/log_inbox.h"
#include "kit/logging/logger.h"
#include "kit/partner/localization.h"
#include "kit/partner/partner_server.h"
#include "kit/partner/partner_state.h"
#include "kit/sdk/advertising_id.h"
#include "kit/sdk/device_facts.h"
#include "kit/sdk/partner_platform.h"
#include "kit/services/app_store.h"
#include "kit/settings/app_settings.h"
#include "kit/tavrix.h"

namespace bedside {
namespace {

// Brings the partner platform up step by step and then reports on the running game. Init creates
// one component that outlives scene changes and starts InitRoutine on it, which looks up the
// advertising id, waits for the remote configuration and starts the platform. Only then does the
// state become Initialized and PingRoutine begin, turning the frames counted by OnFrame into
// rates. The engine callbacks also report exceptions and start the platform anew after a long
// absence. The steps share their results through PartnerState.
constexpr double kConfigCheckInterval = 0.1;
constexpr int kTicksPerPing = 20;
constexpr int64_t kSecondsAwayForRestart = 120;
constexpr double kSecondsBetweenExceptions = 5;

void ReadDeviceFacts(PartnerState& state) {
  Tavrix::Logger().Guard(Tavrix::LoggerOrigin, "Failure while reading device facts", [&] {
    IDeviceFacts& device = *Service<IDeviceFacts>();
    state.device = device.Model();
    state.deviceOS = device.OperatingSystem();
    // A stored id wins over the device's own, so the id stays the same between launches even if
    // the system later reports another.
    if (state.playvornSavedSettings.deviceId.empty()) {
      state.playvornSavedSettings.deviceId = device.UniqueId();
      Playvorn::SaveSettings();
    }
  });
}

Routine CheckIdfa() {
  IAdvertisingId& advertising = *Service<IAdvertisingId>();
  try {
    // The wait comes before the first check, so at least one frame passes even when the lookup
    // ends at once.
    advertising.StartLookup();
    do {
      co_await NextFrame();
    } while (advertising.IsLookingUp());
    PartnerState::Get().deviceIDFA = advertising.Id();
  } catch (...) {
    // The failure ends here, so InitRoutine carries on with deviceIDFA as it was.
    Tavrix::Logger().LogError(Tavrix::LoggerOrigin, "Advertising id lookup failure", Failure::Current());
  }
}

void NoteConfigVersion(PartnerState& state) {
  if (!PlayvornRemoteConfig::version().empty()) state.appVersion = PlayvornRemoteConfig::version();
  std::string& last_version = state.playvornSavedSettings.lastRemoteConfigVersion;
  // With "1.4" stored and "1.5" now, the event carries "1.4" and "1.5" is saved. The event has to
  // go out before the overwrite, and a first start, with nothing stored, saves without an event.
  if (last_version == state.appVersion) return;
  if (!last_version.empty()) Tavrix::Analytics().TrackEvent(AppConfigUpdateEvent{last_version});
  last_version = state.appVersion;
  Playvorn::SaveSettings();
}

void InitPlatform() {
  Tavrix::Logger().Guard(Tavrix::LoggerOrigin, "Playvorn initialization failure", [] {
    Service<IPartnerPlatform>()->Init(Tavrix::Settings().servers.appToken,
                                      Tavrix::CurrentAppMarketConfig().playvornGameId);
  });
}

int64_t UnixSeconds() { return static_cast<int64_t>(Time::DeviceClock()); }

}  // namespace

void Playvorn::Init() {
  PartnerState& state = PartnerState::Get();
  state.CurrentState = State::Initializing;
  Object& host = Object::Create("[Playvorn]");
  host.KeepAcrossScenes();
  state.instance = &host.Add<Playvorn>();

  // Order matters: ReadDeviceFacts asks for a new id only if the loaded one is empty, and deviceId
  // and noAds are copied from the settings after that.
  state.playvornSavedSettings = {};
  LoadSettings();
  state.appVersion = App().Settings().version;
  ReadDeviceFacts(state);
  state.deviceId = state.playvornSavedSettings.deviceId;
  state.noAds = state.playvornSavedSettings.noads;
  state.instance->StartRoutine(state.instance->InitRoutine());
}

Routine Playvorn::InitRoutine() {
  PartnerState& state = PartnerState::Get();
  co_await CheckIdfa();

  const std::string& loaded_for = state.playvornSavedSettings.remoteConfigLoadedVersion;
  // Passes true only if a configuration was already applied for this very application version, so
  // an update of the application gives false. The loop below has no time limit: no event leaves
  // until initialized() is true.
  StartRoutine(
      PlayvornRemoteConfig::RemoteConfigRoutine(!loaded_for.empty() && loaded_for == App().Settings().version));
  while (!PlayvornRemoteConfig::initialized()) co_await Seconds(kConfigCheckInterval);
  NoteConfigVersion(state);

  InitPlatform();
  // Must precede app_start, which would otherwise be dropped.
  state.CurrentState = State::Initialized;
  SendEvent("app_start", "");
  StartRoutine(PingRoutine());
}

// A ping never mixes seconds inside a level with seconds outside one; the second of the change is dropped.
Routine Playvorn::PingRoutine() {
  const PartnerState& state = PartnerState::Get();
  double last_tick = Time::RealtimeSinceStartup();
  int ticks = 0;
  bool in_level = state._level_started;
  std::vector<int> rates;
  // Frames counted since the component was enabled would inflate the first rate.
  framesCountFPS = 0;
  while (true) {
    co_await RealSeconds(1);
    const double now = Time::RealtimeSinceStartup();
    // Each exchange reads and resets in one step, so the rate covers just the time since the last
    // tick: 90 frames in 1.5 seconds give 60.
    const int rate = static_cast<int>(std::exchange(framesCountFPS, 0) / (now - std::exchange(last_tick, now)));
    const bool changed = state._level_started != in_level;
    // The ping leaves before this tick's rate is added, so the twentieth rate opens the next list.
    // The first full ping after the start or a change holds 19 rates, the following ones 20.
    if (++ticks >= kTicksPerPing || changed) {
      const PlayvornSavedSettings& saved = state.playvornSavedSettings;
      SendFPSEvent("ping", in_level ? saved.level : 0, in_level ? saved.stage : 0, ToJsonText(rates));
      rates.clear();
      ticks = 0;
    }
    if (!changed) rates.push_back(rate);
    // Updated only after the ping, which must describe the side on which its rates were gathered.
    in_level = state._level_started;
  }
}

void Playvorn::OnEnable() {
  exceptions_ = std::make_shared<LogInbox>([](const LogEntry& entry) { return entry.type == LogType::Exception; });
}

void Playvorn::OnDisable() { exceptions_.reset(); }

void Playvorn::OnFrame() {
  ++framesCountFPS;
  for (const LogEntry& entry : exceptions_->Take()) ReportEngineException(entry.message, entry.trace);
}

void Playvorn::ReportEngineException(const std::string& condition, const std::string& stack_trace) {
  const double now = Time::RealtimeSinceStartup();
  // Dropped exceptions don't extend the wait: of three at 10, 14 and 15.5 seconds, the first and
  // third are sent.
  if (last_exception_time_ && now - *last_exception_time_ <= kSecondsBetweenExceptions) return;
  last_exception_time_ = now;
  const Json report =
      Json::MakeObject({{"scene", App().scenes.CurrentName()}, {"exception", condition}, {"stackTrace", stack_trace}});
  SendEvent("engine_exception", report.Dump());
}

// An absence of exactly 120 seconds already counts as a new start. The test for zero keeps the
// first focus of a launch from looking like an absence since 1970.
void Playvorn::OnApplicationFocus(bool focused) {
  if (!focused) {
    timePause = UnixSeconds();
  } else if (timePause > 0 && UnixSeconds() - timePause >= kSecondsAwayForRestart) {
    InitPlatform();
    SendEvent("app_start", "");
  }
}

void Playvorn::OnApplicationPause(bool paused) {
  if (paused) timePause = UnixSeconds();
}

bool Playvorn::InterstitialAvailable(const std::string& /*adPlacement*/) {
  return !noAds() && Tavrix::Ads().IsInterstitialReadyForShow();
}

void Playvorn::ShowBanner() {
  if (!noAds()) Tavrix::Ads().ShowBanner();
}

void Playvorn::ShowRatePopup() { Tavrix::AppStore().ShowRateUsDialog(); }

int64_t Playvorn::GetServerTime() { return PlayvornServerManager::GetServerTime(); }

std::string Playvorn::GetLocalizedText(const std::string& key, const std::vector<std::optional<std::string>>& values) {
  return PlayvornLocalization::GetLocalizedText(key, values);
}

void Playvorn::OverrideLanguage(PlayvornLanguages language) { PlayvornLocalization::OverrideLanguage(language); }

}  // namespace bedside
