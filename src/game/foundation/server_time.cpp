/*
 * Turns server answers into a running clock. Get goes through IsFresh, which makes the first
 * request and, after a failure, starts a background retry that RetryPoller completes at the
 * beginning of a frame. Both ways end in TrustedClock::Take, the one place where an answer is
 * accepted.
 */
#include "game/foundation/server_time.h"

#include <memory>
#include <optional>

#include "engine/core/per_app.h"
#include "engine/core/time.h"
#include "kit/partner/partner_server.h"
#include "kit/partner/playvorn.h"

namespace bedside {
namespace {

constexpr double kRetrySeconds = 30;

int64_t WholeSecondsSinceStart() { return static_cast<int64_t>(Time::RealtimeSinceStartup()); }

struct TrustedClock {
  bool gotServerTime = false;
  int64_t timestamp = 0;
  int64_t secondsAtTimestamp = 0;
  std::optional<double> lastAskedAt;
  std::optional<ServerTimeRequest> retry;

  void Take(int64_t answer) {
    timestamp = answer;
    // Zero and negative answers count as failures and leave gotServerTime as it was.
    if (answer <= 0) return;
    gotServerTime = true;
    secondsAtTimestamp = WholeSecondsSinceStart();
  }
};

/// Polls a retry every frame, so that its answer is not stale by the time somebody asks.
struct RetryPoller : System {
  void OnFrameBegin() override {
    TrustedClock& clock = PerApp<TrustedClock>();
    if (const std::optional<int64_t> answer = clock.retry ? clock.retry->Poll() : std::nullopt) {
      clock.Take(*answer);
      // Cleared even after a failed answer, so that IsFresh can start another.
      clock.retry.reset();
    }
  }
};

}  // namespace

void ServerTime::RequestServerTime() {
  TrustedClock& clock = PerApp<TrustedClock>();
  clock.lastAskedAt = Time::RealtimeSinceStartup();
  clock.Take(Playvorn::GetServerTime());
}

bool ServerTime::IsFresh() {
  TrustedClock& clock = PerApp<TrustedClock>();
  if (clock.gotServerTime) return true;
  if (!clock.lastAskedAt) {
    RequestServerTime();
  } else if (!clock.retry && Time::RealtimeSinceStartup() - *clock.lastAskedAt >= kRetrySeconds) {
    // Stamped again, so that retries start at least 30 seconds apart.
    clock.lastAskedAt = Time::RealtimeSinceStartup();
    clock.retry.emplace();
    PerApp<RetryPoller>();
  }
  return clock.gotServerTime;
}

int64_t ServerTime::Get() {
  if (!IsFresh()) return kUnknown;
  const TrustedClock& clock = PerApp<TrustedClock>();
  // An answer of 1000 taken at second 20 reads 1015 at second 35.
  return clock.timestamp + WholeSecondsSinceStart() - clock.secondsAtTimestamp;
}

}  // namespace bedside
