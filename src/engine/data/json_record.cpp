/// Splits the member list of a record into its names.
#include "engine/data/json_record.h"

#include <algorithm>

namespace bedside::json_detail {

std::string_view TakeEntry(std::string_view& list) {
  size_t end = 0;
  for (int depth = 0; end < list.size() && (depth > 0 || list[end] != ','); ++end) {
    depth += (list[end] == '(') - (list[end] == ')');
  }
  std::string_view entry = list.substr(0, end);
  list.remove_prefix(std::min(end + 1, list.size()));
  while (entry.starts_with(' ')) entry.remove_prefix(1);
  while (entry.ends_with(' ')) entry.remove_suffix(1);
  return entry;
}

}  // namespace bedside::json_detail
