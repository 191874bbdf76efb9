/// Everything that a floor can be made of. The families whose managers and sections must come in a given order are
/// listed in catalog.cpp; a room's family adds itself from its own file, with a `CatalogFamily`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bedside {

class Floor;
struct Fixture;

struct Catalog {
  using Step = std::function<void(Floor&)>;

  struct Prefab {
    std::vector<std::string_view> keys;  ///< What its line may have besides id, prefab, at, facing and active.
    std::function<void(Floor&, Fixture&)> build;
  };
  struct Section {
    std::string_view key;  ///< At the top of the floor's file. `build` runs with or without it.
    Step build;
  };

  // In the order in which they are built, and so created.
  std::vector<Step> managers;  ///< Managers and screens, which every floor has; before the saved state is restored.
  std::map<std::string, Prefab, std::less<>> prefabs;
  std::vector<Section> sections;
  /// Every machine's prefab, with that of the other of its pair if it has one; floors need not place them all.
  std::vector<std::pair<std::string, std::string>> machines;
  /// Run by `playtest check` on the built floor, before any hook; they report through Floor::Require.
  std::vector<Step> rules;
};

const Catalog& TheCatalog();

/// A family of prefabs that adds itself to the catalog, from a file that nothing else needs to name:
///
///     void RegisterXray(Catalog& catalog) { catalog.prefabs["xray_room"] = ...; }
///     const CatalogFamily kXray("xray", RegisterXray);
///
/// It may add only prefabs and rules, since the families are added in the order of their names, which is that of the
/// rules' reports and of nothing else. Its file goes into a program whole, so that the linker keeps it.
struct CatalogFamily {
  CatalogFamily(std::string_view name, void (*add)(Catalog&));
};

}  // namespace bedside
