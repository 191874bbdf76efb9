/// Small utilities that belong nowhere else.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace bedside {

struct Helper {
  /// Not clamped.
  static float Remap(float from, float fromMin, float fromMax, float toMin, float toMax) {
    return (from - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
  }
  /// 999, 1.5K, 12.3K, 1.2M.
  static std::string FormatNumber(int value);
  static bool IsPointerOverUIObject();
};

/// Narrows a sum or product of money to what an int can hold, instead of letting it wrap.
int SaturatedMoney(double amount);

}  // namespace bedside
