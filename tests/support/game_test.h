/// The fixture for tests of the game: the real kit, stand-ins, store and prefabs, played by touch.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/bot/thumb.h"
#include "support/test_app.h"

namespace bedside {

class GameTest : public AppTest {
 protected:
  /// The application starts only with the first Play.
  void SetUp() override {}
  void OnStart() override;

  /// Starts the game with this text in place of floor 1's file, or with the real one, and runs until the loading screen
  /// has gone. Restarts do the same.
  void Play(std::optional<std::string> floor_file = std::nullopt);

  /// For the next start: members of the configuration's "game_config", such as R"("ActivateDebug":1)".
  std::string game_config;
  /// Floor files that stand in for the real ones of their floors, at every start.
  std::vector<std::string> other_floors;
  /// For the first start: what the preference store holds, such as a save record.
  std::map<std::string, std::string> saved_before;

  Object& FixtureNamed(const std::string& id) const;
  /// The first T in a fixture, or with no id on the whole floor; active or not.
  template <class T>
  T& The(const std::string& id = "") const {
    T* found = id.empty() ? Find<T>(Search::IncludeInactive) : FixtureNamed(id).GetInChildren<T>();
    if (!found) throw std::runtime_error("There is no " + TypeName(typeid(T)) + " " + id);
    return *found;
  }
  Object& Doctor() const;

  /// Walks there with the joystick and lets go. Fails the test if that takes longer than `seconds`.
  void WalkTo(Vec3 goal, double seconds = 30);
  void WalkTo(const Object& spot, double seconds = 30) { WalkTo(spot.Position(), seconds); }
  /// Taps the topmost button of that name that a thumb can reach; false if there is none.
  [[nodiscard]] bool TapButton(const std::string& name);

  Thumb thumb;

 private:
  std::optional<std::string> floor_file_;
};

}  // namespace bedside
