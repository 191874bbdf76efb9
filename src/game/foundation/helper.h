/// Small utilities that belong nowhere else.
#pragma once

#include <set>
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

/// Both draw from min up to, but not including, max.
struct Utils {
  static int RandomExcluding(const std::set<int>& excludeRange, int minRange, int maxRange);
  static int RandomIntExcluding(int min, int max, int except);
};

struct ColorExtensions {
  static Color SetR(Color color, float value) { return {value, color.g, color.b, color.a}; }
  static Color SetG(Color color, float value) { return {color.r, value, color.b, color.a}; }
  static Color SetB(Color color, float value) { return {color.r, color.g, value, color.a}; }
  static Color SetA(Color color, float value) { return color.WithAlpha(value); }
};

/// Narrows a sum or product of money to what an int can hold, instead of letting it wrap.
int SaturatedMoney(double amount);

}  // namespace bedside
