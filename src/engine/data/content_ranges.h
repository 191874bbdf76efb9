/// The ranges that the numbers of a content file must keep, each stated once for a field wherever it stands:
///
///     constexpr FieldRange kMachines[] = {{"*.work", Above(0)}, {"*.batch", Count(1, 6)}};
///     for (const std::string& breach : RangeBreaches(file, kMachines)) ...
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/content.h"

namespace bedside {

/// The numbers that a field may hold.
struct NumberRange {
  double least = -std::numeric_limits<double>::infinity();
  double most = std::numeric_limits<double>::infinity();
  bool least_excluded = false;  ///< Only numbers above `least`.
  bool whole = false;

  bool Holds(double value) const;
  /// "a number above 0", "a whole number from 1 to 6" ...
  std::string Describe() const;
};

constexpr NumberRange Above(double least) { return {.least = least, .least_excluded = true}; }
constexpr NumberRange AtLeast(double least) { return {.least = least}; }
constexpr NumberRange Between(double least, double most) { return {.least = least, .most = most}; }
/// A whole number, from `least` up.
constexpr NumberRange Count(int least, int most = std::numeric_limits<int>::max()) {
  return {.least = static_cast<double>(least), .most = static_cast<double>(most), .whole = true};
}

/// The range of every value that `path` leads to: keys from the file's root, joined by dots, where `*` stands for any
/// key of a map or any item of a list, and `**` for any number of those, none included. A value that is absent or blank
/// is left to its reader; a list holds numbers that each keep the range.
struct FieldRange {
  std::string_view path;
  NumberRange range;
};

/// The scalars that the path leads to; the items of a list that it leads to count as such.
std::vector<ContentNode> ValuesAt(const ContentNode& file, std::string_view path);

/// "file:line: what is wrong" for each value that a path leads to and that is no number in its range.
std::vector<std::string> RangeBreaches(const ContentNode& file, std::span<const FieldRange> fields);

}  // namespace bedside
