/*
 * Finds floor files by number on disk, afresh on each call, and turns a parsed file into a scene.
 * Checking builds the floor in a scene of its own, runs the catalog's rules over it and returns
 * content errors as text.
 */
#include "world/floor/floor_scenes.h"

#include <algorithm>
#include <charconv>

#include "engine/core/application.h"
#include "engine/core/content_path.h"
#include "game/foundation/scene_loader.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"

namespace bedside {

std::filesystem::path FloorFile(int number) { return ContentPath("floors/floor_" + std::to_string(number) + ".yaml"); }

int FloorCount() {
  constexpr std::string_view kPrefix = "floor_";
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(ContentPath("floors"), error)) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".yaml" || !name.starts_with(kPrefix)) continue;
    int number = 0;
    const char* digits = name.data() + kPrefix.size();
    const auto [end, failed] = std::from_chars(digits, name.data() + name.size(), number);
    // Only the exact spelling counts: `floor_07.yaml` parses as 7, but FloorFile(7) is
    // `floor_7.yaml`.
    if (failed == std::errc() && end == name.data() + name.size() && FloorFile(number) == entry.path()) {
      count = std::max(count, number);
    }
  }
  return count;
}

std::vector<std::filesystem::path> FloorFiles() {
  std::vector<std::filesystem::path> files;
  for (int floor = 1, count = FloorCount(); floor <= count; ++floor) {
    // Numbers may have gaps: with floors 1 and 3, FloorCount is 3 and 2 is skipped here.
    if (HasFloor(floor)) files.push_back(FloorFile(floor));
  }
  return files;
}

bool HasFloor(int number) { return std::filesystem::exists(FloorFile(number)); }

int FloorsInTurn() {
  // With floors 1, 2 and 4 this stops at 2.
  int floors = 0;
  while (HasFloor(floors + 1)) ++floors;
  return floors;
}

std::string RegisterFloor(const ContentNode& file) {
  const std::string name = FloorSceneName(file["floor"].As<int>());
  // Holds its own node, as the caller's reference may be gone when the scene opens.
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
    // Thrown before `breaches` is filled, an error is the only line returned.
    breaches.push_back(error.what());
  }
  return breaches;
}

}  // namespace bedside
