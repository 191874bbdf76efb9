/// What the analytics bus remembers from one event to the next, for the handlers to read.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "kit/analytics/level_context.h"
#include "kit/sdk/ad_types.h"

namespace bedside {

struct GameContext {
  std::string CurrentConfigVersion;
  std::string InitialConfigVersion;
  std::string BuildId;
};

struct SessionContext {
  int SessionId = 0;  ///< 0 until the game-start event is handled.
  int SessionEventId = 0;
};

/// The current ad of one format. Times are real seconds since start-up.
struct AdTypeContext {
  int requests = 0;
  double request_start_time = 0;
  double watch_start_time = 0;
  std::optional<MediatedAd> loaded_ad;
  std::optional<int> last_watched_request;
  std::string review_creative_id;
  LevelContext level;

  /// Requests count from 1, and an ad that came without one counts as the first.
  int GetRequestCount() const { return requests > 0 ? requests : 1; }
  int GetLastWatchedAdRequestId() const { return last_watched_request.value_or(GetRequestCount()); }

  /// Forgets the previous ad.
  void StartRequest(double now) {
    ++requests;
    request_start_time = now;
    watch_start_time = 0;
    loaded_ad.reset();
    review_creative_id.clear();
    level = LevelContext::Empty();
  }
};

using AdsContext = PerAdType<AdTypeContext>;

struct ProgressionContext {
  /// By `LevelContext::ToKey`.
  std::map<std::string, double> LevelsStartTime;
};

struct AnalyticsContext {
  bedside::GameContext GameContext;
  bedside::SessionContext SessionContext = {};
  bedside::AdsContext AdsContext = {};
  bedside::ProgressionContext ProgressionContext = {};
};

}  // namespace bedside
