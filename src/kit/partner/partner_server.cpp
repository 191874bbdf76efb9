/// Asks the partner for the time.
#include "kit/partner/partner_server.h"

#include "engine/core/log.h"
#include "engine/core/per_app.h"
#include "kit/logging/logger.h"
#include "kit/sdk/partner_platform.h"
#include "kit/settings/app_settings.h"
#include "kit/settings/json_document.h"
#include "kit/tavrix.h"

namespace bedside {
namespace {

// Gets the time from the info host when one is configured, and from the partner platform
// otherwise. `GetServerTime` blocks until it has an answer, while `ServerTimeRequest` starts the
// same request and is polled. Both read the response through `TimeIn`, so failures come out as
// `kNoTime` either way.
constexpr float kTimeoutSeconds = 3;
constexpr int64_t kNoTime = -1;

struct PlayvornServerTime {
  int64_t ts_int = kNoTime;
  BEDSIDE_RECORD(ts_int)
};

const std::string& InfoHost() { return Tavrix::Settings().servers.infoHost; }

HttpRequest TimeRequest() { return PartnerRequest(InfoHost() + "/info", kTimeoutSeconds); }

int64_t TimeIn(const HttpResponse& response) {
  // Both checks are needed: a completed exchange with another status, such as 404, holds no time.
  if (!response.Succeeded() || response.status != kHttpOk) return kNoTime;
  try {
    return ReadDocument<PlayvornServerTime>(response.body).ts_int;
  } catch (const JsonError& error) {
    Log::Error(std::string("Error parsing server response: ") + error.what());
    return kNoTime;
  }
}

}  // namespace

HttpRequest PartnerRequest(std::string url, float timeout_seconds) {
  return {.url = std::move(url),
          .headers = {{"Authorization", "Bearer " + Tavrix::Settings().servers.appToken}},
          .timeout_seconds = timeout_seconds};
}

int64_t PlayvornServerManager::GetServerTime() {
  if (!InfoHost().empty()) return TimeIn(Service<HttpClient>()->SendAndWait(TimeRequest()));
  // Keeps this value if the platform throws, because `Guard` logs the exception and returns.
  int64_t time = kNoTime;
  Tavrix::Logger().Guard(Tavrix::LoggerOrigin, "Partner time failure",
                         [&] { time = Service<IPartnerPlatform>()->OfflineTime(); });
  return time;
}

ServerTimeRequest::ServerTimeRequest() {
  if (!InfoHost().empty()) call_ = Service<HttpClient>()->Send(TimeRequest());
}

std::optional<int64_t> ServerTimeRequest::Poll() {
  // Without a host there is nothing to wait for, so the first poll already answers.
  if (!call_) return PlayvornServerManager::GetServerTime();
  // An empty optional means that the call is still running; -1 is a final answer.
  return call_->Poll() ? std::optional(TimeIn(call_->Response())) : std::nullopt;
}

}  // namespace bedside
