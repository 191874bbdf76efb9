/// The content rule that every spot can be walked to.
#pragma once

namespace bedside {

class Floor;

/// Tests the finished floor, from the doctor's start: every door open, and all furniture in place.
void CheckReachability(Floor& floor);

}  // namespace bedside
