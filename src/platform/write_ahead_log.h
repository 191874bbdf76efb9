/// Reads the store's write-ahead log as SQLite will, to find saves that it would drop without a word.
#pragma once

#include <cstddef>
#include <string_view>

namespace bedside {

struct LogCheck {
  /// Commits that sound frames of the log hold but that a damaged frame or header before them cuts off.
  int lost_saves = 0;
  bool damaged() const { return lost_saves > 0; }
};

/// `log` and `store` are the whole files. A frame half written at the end of the log, as a kill leaves it, costs no
/// save.
LogCheck CheckWriteAheadLog(std::string_view log, std::string_view store);

}  // namespace bedside
