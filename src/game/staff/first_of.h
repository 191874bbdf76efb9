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

}  // namespace bedside
