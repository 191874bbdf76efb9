/// Walks the paths of a file's ranged fields, and names each value that leaves its range.
#include "engine/data/content_ranges.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace bedside {
namespace {

/// "12", "0.5" and "-1" as they are written, without a trail of zeros.
std::string Written(double value) { return fmt::format("{}", value); }

/// Each with the line that it names, to be told in the file's order.
using Breaches = std::vector<std::pair<int, std::string>>;

void Test(const ContentNode& value, const NumberRange& range, Breaches& breaches) {
  if (value.IsList()) {
    for (const ContentNode& item : value.Items()) Test(item, range, breaches);
    return;
  }
  if (!value.IsScalar()) return;
  try {
    const double number = value.As<double>();
    if (range.Holds(number)) return;
  } catch (const ContentError&) {
    // Not a number at all: said below in the same words.
  }
  const std::string subject = value.Key().empty() ? "this" : fmt::format("'{}'", value.Key());
  breaches.emplace_back(value.Line(), fmt::format("{}: {} should be {}, but is '{}'", value.Where(), subject,
                                                  range.Describe(), value.As<std::string>()));
}

std::vector<ContentNode> ChildrenOf(const ContentNode& node) {
  return node.IsList() ? node.Items() : node.IsMap() ? node.Members() : std::vector<ContentNode>();
}

void Walk(const ContentNode& node, std::span<const std::string_view> steps, const NumberRange& range,
          Breaches& breaches) {
  if (steps.empty()) return Test(node, range, breaches);
  const std::string_view step = steps.front();
  if (step == "**") {
    Walk(node, steps.subspan(1), range, breaches);
    for (const ContentNode& child : ChildrenOf(node)) Walk(child, steps, range, breaches);
  } else if (step == "*") {
    for (const ContentNode& child : ChildrenOf(node)) Walk(child, steps.subspan(1), range, breaches);
  } else if (node.Has(step)) {
    Walk(node[step], steps.subspan(1), range, breaches);
  }
}

}  // namespace

bool NumberRange::Holds(double value) const {
  if (whole && value != std::floor(value)) return false;
  return (least_excluded ? value > least : value >= least) && value <= most;
}

std::string NumberRange::Describe() const {
  const std::string kind = whole ? "a whole number" : "a number";
  const bool bounded = std::isfinite(most), floored = std::isfinite(least);
  if (floored && bounded) return fmt::format("{} from {} to {}", kind, Written(least), Written(most));
  if (floored) return fmt::format("{} {} {}", kind, least_excluded ? "above" : "of at least", Written(least));
  if (bounded) return fmt::format("{} of at most {}", kind, Written(most));
  return kind;
}

std::vector<std::string> RangeBreaches(const ContentNode& file, std::span<const FieldRange> fields) {
  Breaches breaches;
  for (const FieldRange& field : fields) {
    std::vector<std::string_view> steps;
    for (std::string_view rest = field.path; !rest.empty();) {
      const size_t dot = rest.find('.');
      steps.push_back(rest.substr(0, dot));
      rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    }
    Walk(file, steps, field.range, breaches);
  }
  std::ranges::stable_sort(breaches, {}, &Breaches::value_type::first);
  std::vector<std::string> told;
  for (auto& [line, breach] : breaches) told.push_back(std::move(breach));
  return told;
}

}  // namespace bedside
