/// What the tests of one room share: a small floor of its own, played as a returning player with the ads held back,
/// and waits that say what they waited for.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "support/game_test.h"

namespace bedside {

class RoomTest : public GameTest {
 protected:
  /// The text of tests/floors/NAME.yaml.
  static std::string FloorFile(const std::string& name) {
    return ReadFile(ContentPath("../tests/floors/" + name + ".yaml")).value();
  }
  /// Past the intro, with `unlocked` objects unlocked, so that patients come at once.
  void PlayRoom(const std::string& floor, int unlocked = 60) {
    game_config = R"("InterstitialFromLevel":1000,"StartedPackFromLevel":1000)";
    saved_before["GameManager"] =
        R"({"GameManager":{"IsFirstPlay":"False","HowMuchObjectUnlocked":")" + std::to_string(unlocked) + R"("}})";
    Play(floor);
  }
  void Await(const std::string& what, const std::function<bool()>& condition, double seconds = 40) {
    if (!RunUntil(condition, seconds)) throw std::runtime_error("Waited in vain for " + what);
  }
};

}  // namespace bedside
