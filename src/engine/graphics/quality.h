/// How much the renderer spends on a frame.
#pragma once

#include <algorithm>

#include "engine/core/per_app.h"

namespace bedside {

/// Both levels have smooth edges and contact shadows; the higher one adds the sun's shadows.
class Quality {
 public:
  static constexpr int kLow = 0;
  static constexpr int kHigh = 1;
  static constexpr int kLevelCount = 2;

  static int Level() { return level_; }
  /// A level that does not exist gives the nearest that does.
  static void SetLevel(int level) { level_ = std::clamp(level, kLow, kHigh); }

 private:
  static inline AppStatic<int> level_{kHigh};
};

}  // namespace bedside
