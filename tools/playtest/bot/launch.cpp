#include "playtest/bot/launch.h"

#include "engine/core/application.h"
#include "kit/config/remote_config.h"
#include "kit/settings/app_settings.h"
#include "kit/tavrix.h"
#include "platform/curl_http_client.h"
#include "standins/stand_ins.h"
#include "world/start_game.h"

namespace bedside {

void LaunchGame(const std::string& config_document) {
  ProvideService<HttpClient>(std::make_unique<CurlHttpClient>());
  InstallStandIns(App());
  if (!config_document.empty()) {
    PlayvornRemoteConfig::EmbedConfig(config_document, Tavrix::CurrentAppMarketConfig().playvornGameId);
  }
  StartGame(App());
}

}  // namespace bedside
