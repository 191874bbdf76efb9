/// Reads the game's save records from the preference store, as a later start would find them.
#pragma once

#include <cstdint>
#include <string>

namespace bedside {

struct SavedGame {
  static SavedGame Read();

  int purchases = 0;  ///< Money zones bought.
  int64_t cash = 0;
  int64_t paid = 0;  ///< Into money zones, finished or not.
  /// Of every record of the game; the kit's and the stand-ins' preferences are left out.
  std::string checksum;
};

}  // namespace bedside
