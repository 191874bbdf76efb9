/*
 * Measures windows against the server's clock, where a time of 0 or less counts as unknown.
 */
#include "game/economy/time_window.h"

#include <algorithm>
#include <cstdint>

#include "game/foundation/server_time.h"

namespace bedside {

bool IsTimeKnown() { return ServerTime::Get() > 0; }

Routine TimeKnown() {
  while (!IsTimeKnown()) co_await NextFrame();
}

int SecondsLeft(int64_t start, int length) {
  length = std::max(length, 0);
  if (!IsTimeKnown()) return length;
  // For a start of 1000 and a length of 300, 1100 gives 200, 1400 gives 0, and 900 gives 300.
  return static_cast<int>(std::clamp<int64_t>(start + length - ServerTime::Get(), 0, length));
}

}  // namespace bedside
