/*
 * Shortens amounts for display, tests whether the pointer is over the UI, and clamps money to an
 * int.
 */
#include "game/foundation/helper.h"

#include <array>
#include <limits>

#include "engine/core/input.h"
#include "engine/ui/touch.h"

namespace bedside {

std::string Helper::FormatNumber(int value) {
  static constexpr std::array units{"", "K", "M", "B", "T"};
  if (value <= 0) return "0";
  size_t exponent = 0;
  int64_t unit = 1;
  for (; value / unit >= 1000; unit *= 1000) ++exponent;
  // Rounds to tenths in 64 bits, as value * 100 can overflow an int: 1250 gives 125, then 13,
  // shown as 1.3K.
  const int64_t tenths = (int64_t{value} * 100 / unit + 5) / 10;
  return std::to_string(tenths / 10) + (tenths % 10 == 0 ? "" : "." + std::to_string(tenths % 10)) + units[exponent];
}

bool Helper::IsPointerOverUIObject() { return ui::IsOverUi(Input::Position()); }

int SaturatedMoney(double amount) {
  // Clamped before the cast, which is undefined out of range; NaN gives 0.
  return amount > 0 ? static_cast<int>(std::min<double>(amount, std::numeric_limits<int>::max())) : 0;
}

}  // namespace bedside
