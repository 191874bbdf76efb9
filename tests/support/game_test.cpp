/*
 * Starts the game on a chosen floor and plays it through a simulated thumb. Play keeps the floor's
 * text and restarts the application, which calls OnStart to launch the game and step it until
 * loading is over. The lookups and moves need that floor, so Play comes first.
 */
#include "support/game_test.h"

#include "engine/io/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/touch.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/scene_loader.h"
#include "playtest/bot/launch.h"
#include "world/floor/floor_scenes.h"

namespace bedside {

void GameTest::Play(std::optional<std::string> floor_file) {
  floor_file_ = std::move(floor_file);
  DropAndRestart();
}

void GameTest::OnStart() {
  thumb = {};
  // The exchange empties the map, so a restart does not write these values over what the game has
  // saved since.
  for (const auto& [key, text] : std::exchange(saved_before, {})) Preferences::SetString(key, text);
  LaunchGame(game_config.empty() ? "" : R"({"version":"test","game_config":{)" + game_config + "}}");
  if (floor_file_) RegisterFloor(ContentNode::Parse(*floor_file_, "test floor"));
  for (const std::string& file : other_floors) RegisterFloor(ContentNode::Parse(file, "test floor"));
  if (!RunUntil([] { return GameManager::Existing() && !SceneLoader::Instance->object().IsActive(); })) {
    throw std::runtime_error("The floor did not load");
  }
}

Object& GameTest::FixtureNamed(const std::string& id) const {
  const auto found = std::ranges::find(RootObjects(), id, &Object::name);
  if (found == RootObjects().end()) throw std::runtime_error("There is no fixture " + id);
  return **found;
}

Object& GameTest::Doctor() const {
  // Goes through components, inactive ones too, so the tagged object is found at any depth but
  // must have a component.
  for (const Component* component : FindAll<Component>(Search::IncludeInactive)) {
    if (component->object().HasTag("Player")) return component->object();
  }
  throw std::runtime_error("The floor has no doctor");
}

void GameTest::WalkTo(Vec3 goal, double seconds) {
  const Object& doctor = Doctor();
  // The thumb is steered anew before each frame. A timeout only records a failure, so the thumb is
  // still lifted below.
  EXPECT_TRUE(RunUntil([&] { return thumb.WalkTo(doctor, goal); }, seconds))
      << "The doctor got to " << doctor.Position().x << ", " << doctor.Position().z << " and not to " << goal.x << ", "
      << goal.z;
  thumb.Lift();
  Step();
}

bool GameTest::TapButton(const std::string& name) {
  for (const auto& [button, pixel] : ui::ReachableButtons()) {
    if (button->object().name != name) continue;
    thumb.Tap(pixel);
    Step(3);
    return true;
  }
  return false;
}

}  // namespace bedside
