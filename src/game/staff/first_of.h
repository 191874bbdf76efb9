/// Workers go through their lists in order, which is so their order of priority.
#pragma once

#include <algorithm>
#include <vector>

namespace bedside {

/// The first entry that passes the test, or null.
template <class T, class Test>
T* FirstOf(const std::vector<T*>& list, Test test) {
  const auto found = std::ranges::find_if(list, [&](T* entry) { return test(*entry); });
  return found == list.end() ? nullptr : *found;
}

/// The first entry that passes the test, taken in turn from `next`, which then points past it; or null.
template <class T, class Test>
T* NextInTurn(const std::vector<T*>& list, size_t& next, Test test) {
  for (size_t i = 0; i < list.size(); ++i) {
    const size_t at = (next + i) % list.size();
    if (!test(*list[at])) continue;
    next = at + 1;
    return list[at];
  }
  return nullptr;
}

}  // namespace bedside
