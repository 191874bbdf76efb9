/*
 * Adds up time per named part while measuring is on, and ranks the totals on request. Recording
 * compares only name pointers to stay cheap; the report does the slower work of comparing text.
 */
#include "engine/core/frame_costs.h"

#include <algorithm>

namespace bedside {

void FrameCosts::SetMeasuring(bool measuring) {
  measuring_ = measuring;
  parts_.clear();
}

void FrameCosts::Add(const char* part, Clock::duration spent) {
  // A handful of parts, named by constants: a walk is quicker than a map.
  const auto found = std::ranges::find(parts_, part, &std::pair<const char*, Clock::duration>::first);
  if (found == parts_.end()) {
    parts_.emplace_back(part, spent);
  } else {
    found->second += spent;
  }
}

std::vector<FrameCosts::Part> FrameCosts::Costliest(size_t count) const {
  std::vector<Part> parts;
  for (const auto& [name, spent] : parts_) {
    // Equal names at different addresses have separate entries, which are merged here by their
    // text.
    const auto same = std::ranges::find(parts, std::string_view(name), &Part::name);
    const double seconds = std::chrono::duration<double>(spent).count();
    if (same == parts.end()) {
      parts.push_back({name, seconds});
    } else {
      same->seconds += seconds;
    }
  }
  // Stable, so parts of equal cost stay in the order they were first recorded.
  std::ranges::stable_sort(parts, std::ranges::greater{}, &Part::seconds);
  if (parts.size() > count) parts.resize(count);
  return parts;
}

}  // namespace bedside
