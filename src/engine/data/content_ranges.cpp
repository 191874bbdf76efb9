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

// Asks for the kind first, because Items and Members throw on the wrong one; scalars and blanks
// simply have no children.
std::vector<ContentNode> ChildrenOf(const ContentNode& node) {
  return node.IsList() ? node.Items() : node.IsMap() ? node.Members() : std::vector<ContentNode>();
}

// Each call uses up the first step and recurses with the rest, adding what it reaches to `found`.
void Walk(const ContentNode& node, std::span<const std::string_view> steps, std::vector<ContentNode>& found) {
  if (steps.empty()) {
    if (node.IsList()) {
      // The steps stay empty, so lists within lists are opened too. Maps and blanks at the path's
      // end add nothing.
      for (const ContentNode& item : node.Items()) Walk(item, steps, found);
    } else if (node.IsScalar()) {
      found.push_back(node);
    }
    return;
  }
  const std::string_view step = steps.front();
  if (step == "**") {
    // First lets "**" stand for no level at all, then hands it on whole to each child. So
    // "**.price" finds a "price" at the root as well as deeper ones.
    Walk(node, steps.subspan(1), found);
    for (const ContentNode& child : ChildrenOf(node)) Walk(child, steps, found);
  } else if (step == "*") {
    for (const ContentNode& child : ChildrenOf(node)) Walk(child, steps.subspan(1), found);
  } else if (node.Has(step)) {
    // Has was true, so this is a map and the lookup cannot fail; a path that leads nowhere ends
    // silently.
    Walk(node[step], steps.subspan(1), found);
  }
}

bool IsInRange(const ContentNode& value, const NumberRange& range) {
  try {
    return range.Holds(value.As<double>());
  } catch (const ContentError&) {
    return false;  // No number at all.
  }
}

}  // namespace

bool NumberRange::Holds(double value) const {
  // Whole is judged by value, not spelling: "2.0" passes and "2.5" does not.
  if (whole && value != std::floor(value)) return false;
  return (least_excluded ? value > least : value >= least) && value <= most;
}

std::string NumberRange::Describe() const {
  const std::string kind = whole ? "a whole number" : "a number";
  // An infinite bound counts as none and is left out of the text.
  const bool bounded = std::isfinite(most), floored = std::isfinite(least);
  if (floored && bounded) return fmt::format("{} from {} to {}", kind, Written(least), Written(most));
  if (floored) return fmt::format("{} {} {}", kind, least_excluded ? "above" : "of at least", Written(least));
  if (bounded) return fmt::format("{} of at most {}", kind, Written(most));
  return kind;
}

std::vector<ContentNode> ValuesAt(const ContentNode& file, std::string_view path) {
  std::vector<std::string_view> steps;
  // "*.work" becomes "*" and "work"; an empty path has no steps and leads to the root itself.
  for (std::string_view rest = path; !rest.empty();) {
    const size_t dot = rest.find('.');
    steps.push_back(rest.substr(0, dot));
    // Without the test, npos + 1 would wrap to 0 and the loop would never end.
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
  }
  std::vector<ContentNode> found;
  Walk(file, steps, found);
  return found;
}

std::vector<std::string> RangeBreaches(const ContentNode& file, std::span<const FieldRange> fields) {
  // Values are gathered field by field, then sorted by line. The pointers lead into `fields`,
  // which must outlive this call only.
  std::vector<std::pair<ContentNode, const NumberRange*>> outside;
  for (const FieldRange& field : fields) {
    for (const ContentNode& value : ValuesAt(file, field.path)) {
      if (!IsInRange(value, field.range)) outside.emplace_back(value, &field.range);
    }
  }
  // In the file's order.
  std::ranges::stable_sort(outside, {}, [](const auto& each) { return each.first.Line(); });
  std::vector<std::string> breaches;
  for (const auto& [value, range] : outside) {
    const std::string subject = value.Key().empty() ? "this" : fmt::format("'{}'", value.Key());
    // Reading the text back cannot fail, since ValuesAt yields scalars only.
    breaches.push_back(fmt::format("{}: {} should be {}, but is '{}'", value.Where(), subject, range->Describe(),
                                   value.As<std::string>()));
  }
  return breaches;
}

}  // namespace bedside
