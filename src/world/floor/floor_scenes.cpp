#include "world/floor/floor_scenes.h"

#include "engine/core/application.h"
#include "engine/core/content_path.h"
#include "game/foundation/game_config.h"
#include "game/foundation/scene_loader.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"

namespace bedside {

std::filesystem::path FloorFile(int number) { return ContentPath("floors/floor_" + std::to_string(number) + ".yaml"); }

std::vector<std::filesystem::path> FloorFiles() {
  std::vector<std::filesystem::path> files;
  for (int floor = 1; floor <= kFloorCount; ++floor) {
    if (HasFloor(floor)) files.push_back(FloorFile(floor));
  }
  return files;
}

bool HasFloor(int number) { return std::filesystem::exists(FloorFile(number)); }

int FloorsInTurn() {
  int floors = 0;
  while (floors < kFloorCount && HasFloor(floors + 1)) ++floors;
  return floors;
}

std::string RegisterFloor(const ContentNode& file) {
  const std::string name = FloorSceneName(file["floor"].As<int>());
  App().scenes.Register(name, [file] { Floor floor(file); });
  return name;
}

std::vector<std::string> CheckFloor(const ContentNode& file) {
  std::vector<std::string> breaches;
  try {
    App().scenes.Register("Check", [&] {
      Floor floor(file);
      for (const Catalog::Step& rule : TheCatalog().rules) rule(floor);
      breaches = floor.Breaches();
    });
    App().scenes.Open("Check");
  } catch (const ContentError& error) {
    breaches.push_back(error.what());
  }
  return breaches;
}

}  // namespace bedside
