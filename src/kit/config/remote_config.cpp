/// Downloads, checks, caches and applies the configuration document.
#include "kit/config/remote_config.h"

#include <fmt/core.h>

#include <random>

#include "engine/core/application.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "kit/logging/logger.h"
#include "kit/partner/localization.h"
#include "kit/partner/partner_server.h"
#include "kit/partner/partner_state.h"
#include "kit/sdk/resources.h"
#include "kit/settings/app_settings.h"
#include "kit/settings/json_document.h"
#include "kit/tavrix.h"

namespace bedside {
namespace {

constexpr const char* kOrigin = "PlayvornRemoteConfig";
// Passed along with the request. On a launch that has no applied download yet, start-up waits for
// this request.
constexpr float kTimeoutSeconds = 5;
// Both bounds have nine digits, so every id has the same length.
constexpr int kLowestRequestId = 100'000'000;
constexpr int kHighestRequestId = 899'999'999;

struct PlayvornRemoteJSONConfig {
  // Kept as raw JSON beside the typed kit_config, because IDataService::GetCustomConfig later
  // reads the same object as the game's own type.
  Json game_config;
  bool debug = false;
  bool mediation_debugger = false;
  std::vector<LocalizationData> localization;
  std::string version;
  BEDSIDE_RECORD(game_config, debug, mediation_debugger, localization, version)

  RemoteGameConfig kit_config;  ///< `game_config` as the kit reads it.
};

struct RemoteConfigState {
  std::string version;
  bool initialized = false;
};

/// Everything that can fail happens here, so that a bad document is never half applied.
PlayvornRemoteJSONConfig Parse(const std::string& text) {
  auto document = ReadDocument<PlayvornRemoteJSONConfig>(text);
  // Some other JSON, such as a gateway's {"error":...}, would otherwise read as a configuration of all defaults.
  if (document.game_config.IsNull() && document.version.empty()) throw JsonError("this is no configuration document");
  // A document with a version but no game_config passes the check above, and gives the built-in
  // defaults here.
  document.kit_config = FromJson<RemoteGameConfig>(document.game_config);
  return document;
}

void Apply(PlayvornRemoteJSONConfig document) {
  PartnerState& partner = PartnerState::Get();
  // Assigned in place: DataService holds a reference to this very object.
  partner.remoteConfig = std::move(document.kit_config);
  if (!document.game_config.IsNull()) partner.remoteConfigJson = std::move(document.game_config);
  partner.debugDevice = document.debug;
  partner.mediationDebugger = document.mediation_debugger;
  PlayvornLocalization::Setup(document.localization);
  PerApp<RemoteConfigState>().version = std::move(document.version);
}

bool ApplyLocal(const std::string& text) {
  // An empty text means that there is no copy. That is normal, so it returns false without logging
  // an error, and the caller tries the next source.
  if (text.empty()) return false;
  try {
    Apply(Parse(text));
  } catch (...) {
    const Failure failure = Failure::Current();
    Tavrix::Logger().LogError(kOrigin, "LoadLocalGameConfig Resources exception: " + failure.message, failure);
    return false;
  }
  PartnerState::Get().isLocalConfig = true;
  Tavrix::Logger().Log(kOrigin, "Local config loaded");
  return true;
}

// Names both the cache file and the default copy among the resources; id "abc" and version "1.2"
// give "GameConfig_abc_1.2". As the version is part of the name, an updated application does not
// pick up the cache of the one before.
std::string CopyName(const std::string& game_id, const std::string& app_version) {
  return fmt::format("GameConfig_{}_{}", game_id, app_version);
}

std::string ReadCache(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  // A missing file is expected, as on a first launch, and stays silent; one that exists but cannot
  // be read is logged. The overload with an error code keeps the check itself from throwing.
  if (std::error_code ignored; !text && std::filesystem::exists(file, ignored)) {
    Tavrix::Logger().LogError(kOrigin, "LoadLocalGameConfig exception: cannot read " + file.string());
  }
  return text.value_or("");
}

const std::string& GameId() { return Tavrix::CurrentAppMarketConfig().playvornGameId; }

void TakeAnswer(const HttpResponse& response, bool apply) {
  // An answer with an HTTP error status is not caught here: its size is logged below, and then the
  // status check drops it.
  if (response.result == HttpResult::ConnectionError || response.result == HttpResult::DataProcessingError) {
    Tavrix::Logger().LogError(kOrigin, "Error: " + response.error);
    return;
  }
  Tavrix::Logger().Log(kOrigin, fmt::format("Configuration response: {} bytes", response.body.size()));
  if (response.status != kHttpOk) return;
  Tavrix::Logger().Guard(kOrigin, "Failed to download remote config", [&] {
    // Parsed even when it will not be applied, since a document that fails must not replace a good
    // cache. The exception skips the rest of the block, so the cache and the flag stay as they
    // were.
    PlayvornRemoteJSONConfig document = Parse(response.body);
    if (apply) Apply(std::move(document));
    PlayvornRemoteConfig::EmbedConfig(response.body, GameId());
    // Last, so that the next launch only skips the wait when the cache is really there.
    if (apply) Playvorn::SaveFirstRemoteConfigLoaded();
  });
}

}  // namespace

// Control goes from the local copy to the download and then to the settled state. The local copy
// comes first, so that there is something in force if the server fails or none is configured.
Routine PlayvornRemoteConfig::RemoteConfigRoutine(bool firstConfigLoaded) {
  RemoteConfigState& state = PerApp<RemoteConfigState>();
  LoadLocalGameConfig(GameId(), App().Settings().version);
  if (!Tavrix::Settings().servers.configHost.empty()) {
    // When true, initialized() holds from here on and start-up need not wait for the download.
    // When false, it holds only after the answer has been handled.
    state.initialized = firstConfigLoaded;
    const auto call = Service<HttpClient>()->Send(PartnerRequest(GetEndPoint(), kTimeoutSeconds));
    while (!call->Poll()) co_await NextFrame();
    // Applied only while start-up still waits. Otherwise the configuration would change under code
    // that has already read it.
    TakeAnswer(call->Response(), !firstConfigLoaded);
  }
  // Also reached after a failed download or without a host, so start-up is never left waiting.
  state.initialized = true;
}

void PlayvornRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& localVersion) {
  const std::string name = CopyName(gameId, localVersion);
  // The cache is preferred as the newer of the two. ApplyLocal returns false for a missing or
  // broken one, and only then is the resource read.
  if (!ApplyLocal(ReadCache(App().Settings().data_dir / name)))
    ApplyLocal(Service<IResources>()->ReadText(name).value_or(""));
}

void PlayvornRemoteConfig::EmbedConfig(const std::string& jsonString, const std::string& gameId) {
  WriteFileAtomically(App().Settings().data_dir / CopyName(gameId, App().Settings().version), jsonString);
}

std::string PlayvornRemoteConfig::GetEndPoint() {
  // Not the game's generator: its seed may be the same at every launch.
  std::random_device entropy;
  const int request_id = std::uniform_int_distribution(kLowestRequestId, kHighestRequestId)(entropy);
  const PartnerState& partner = PartnerState::Get();
  // The device ids are escaped, so that a character such as & in them cannot split the query.
  return fmt::format("{}/mobile/configs/{}/{}?request_id={}&device_idfa={}&device_id={}",
                     Tavrix::Settings().servers.configHost, GameId(), App().Settings().version, request_id,
                     UrlEscape(partner.deviceIDFA), UrlEscape(partner.deviceId));
}

// Refers to the live state, which a later Apply changes. DataService therefore keeps a copy.
const std::string& PlayvornRemoteConfig::version() { return PerApp<RemoteConfigState>().version; }

bool PlayvornRemoteConfig::initialized() { return PerApp<RemoteConfigState>().initialized; }

}  // namespace bedside
