/// The level in which an ad or an event happened.
#pragma once

#include <string>

namespace bedside {

struct LevelContext {
  std::string LevelType;
  int LevelNumber = 0;
  std::string LevelName;

  static LevelContext Empty() { return {}; }

  std::string ToKey() const { return LevelType + "_" + std::to_string(LevelNumber); }
  std::string ToString() const {
    return "LevelType: " + LevelType + ", LevelNumber: " + std::to_string(LevelNumber) + ", LevelName: " + LevelName;
  }
};

}  // namespace bedside
