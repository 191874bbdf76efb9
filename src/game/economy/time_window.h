/// Stretches of the server's clock. While the time is unknown nothing is stamped, and no window opens or closes.
#pragma once

#include <cstdint>

#include "engine/core/routine.h"

namespace bedside {

bool IsTimeKnown();
/// Ends at once if it is known already.
Routine TimeKnown();

/// What is left of `length` seconds from the stamp `start`: from 0 to `length`, and all of it while the time is
/// unknown.
int SecondsLeft(int64_t start, int length);

}  // namespace bedside
