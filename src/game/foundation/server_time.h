/// The clock that the player cannot move: one timestamp from the server, advanced by the process's own clock.
#pragma once

#include <cstdint>

namespace bedside {

class ServerTime {
 public:
  static constexpr int64_t kUnknown = -1;

  /// Unix seconds, or kUnknown. Only the first request waits; after a failure they go on in the background.
  static int64_t Get();
  static bool IsFresh();
  /// Waits for the answer.
  static void RequestServerTime();
};

}  // namespace bedside
