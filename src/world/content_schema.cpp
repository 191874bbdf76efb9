/// The ranges of the content's numbers, each stated once for its field, where the game's rules imply one. A value out
/// of its range mostly plays on without a word: a machine that lays its batch at once, a zone that pays the player.
#include "world/content_schema.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <span>

#include "engine/core/content_path.h"
#include "engine/data/content_ranges.h"
#include "game/foundation/game_config.h"
#include "world/floor/floor_file.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

namespace fs = std::filesystem;

// `Above(0)` shuts out 0 itself, so a duration held to `kSeconds` can't end the moment it starts.
// Fields for which 0 is a fair value use `AtLeast(0)` or `Count(0)` instead.
constexpr NumberRange kSeconds = Above(0), kShare = Between(0, 1), kCash = Count(0);

constexpr FieldRange kMachines[] = {
    {"*.work", kSeconds},
    {"*.every", kSeconds},
    {"*.flight", kSeconds},
    // The slots of its output table.
    {"*.batch", Count(1, 6)},
    // An ingredient is carried alone.
    {"*.recipe.*.need", Count(1, 2)},
    {"*.effects.**.fill", kShare},
    {"*.effects.**.seconds", AtLeast(0)},
};
constexpr FieldRange kUpgrades[] = {
    {"**.from", Above(0)},   {"**.step", Above(0)},  {"**.percent", Above(0)},
    {"**.levels", Count(1)}, {"**.after", Count(0)}, {"weights.*.weight", Count(1)},
};
// Each range looks at one number by itself: `event.from` and `event.to` are each held to 1 or
// more, and nothing in this table compares the two.
constexpr FieldRange kFloors[] = {
    {"*.multiplier", Above(0)},  {"*.earnings.*.playing", kCash}, {"*.earnings.*.away", AtLeast(0)},
    {"*.earnings.*.cap", kCash}, {"*.event.from", Count(1)},      {"*.event.to", Count(1)},
};
constexpr FieldRange kRecipes[] = {{"*.*.needs.*", Count(1)}, {"*.*.weight", Count(1)}};
constexpr FieldRange kPatients[] = {{"prices.*", kCash}, {"office.after", Count(0)}, {"office.share", Between(0, 1)}};
constexpr FieldRange kFirstAid[] = {{"*.pay", kCash}};
constexpr FieldRange kBoosts[] = {{"boosts.*.free_seconds", Count(1)}, {"boosts.*.ad_seconds", Count(1)}};
constexpr FieldRange kExperience[] = {{"tiers.*.*", Count(1)}};
constexpr FieldRange kItems[] = {{"height", Above(0)}, {"heights.*", Above(0)}};
constexpr FieldRange kFootprints[] = {{"*", Above(0)}};
// A burst or a rate of 0 is in range, but a lifetime of 0 is not.
constexpr FieldRange kParticles[] = {
    {"*.burst", Count(0)},      {"*.rate", AtLeast(0)},        {"*.lifetime", kSeconds}, {"*.size", AtLeast(0)},
    {"*.end_size", AtLeast(0)}, {"*.spread", Between(0, 180)}, {"*.radius", AtLeast(0)}, {"*.drag", AtLeast(0)},
};
// A level's entry may cost 0, while a gem zone must ask for at least 1.
constexpr FieldRange kFloorFile[] = {
    {"doorways.*.width", Above(0)},    {"dressing.*.height", AtLeast(0)},   {"fixtures.*.width", Above(0)},
    {"fixtures.*.interval", kSeconds}, {"levels.*.entries.*.price", kCash}, {"levels.*.gem_zones.*.gems", Count(1)},
    {"tasks.*.count", Count(1)},       {"tasks.*.reward", Count(1)},
};

// A file is checked against every row whose pattern matches it, not just the first, so a new row
// adds to the others and their order affects only the order of the reports.
constexpr FileSchema kSchema[] = {
    {"tables/machines.yaml", kMachines},   {"tables/*upgrades.yaml", kUpgrades},
    {"tables/floors.yaml", kFloors},       {"tables/recipes.yaml", kRecipes},
    {"tables/patients.yaml", kPatients},   {"tables/first_aid.yaml", kFirstAid},
    {"tables/boosts.yaml", kBoosts},       {"tables/experience.yaml", kExperience},
    {"tables/items.yaml", kItems},         {"tables/footprints.yaml", kFootprints},
    {"tables/particles.yaml", kParticles}, {"floors/*.yaml", kFloorFile},
};

/// The floor whose own file this is, or 0.
int FloorNumberOf(const fs::path& file) {
  // Paths are compared as they are spelled, without asking the disk, so the listed file and
  // `FloorFile` must write the same path the same way.
  for (int floor = 1, count = FloorCount(); floor <= count; ++floor) {
    if (file == FloorFile(floor)) return floor;
  }
  return 0;
}

}  // namespace

std::span<const FileSchema> ContentSchema() { return kSchema; }

bool SchemaCovers(const FileSchema& schema, const std::string& file) {
  return fnmatch(schema.files, file.c_str(), FNM_PATHNAME) == 0;
}

// Gathers breaches from all the files instead of stopping at the first, so that one run shows
// everything there is to mend.
std::vector<std::string> ContentValueBreaches() {
  std::vector<std::string> breaches;
  std::vector<fs::path> files = YamlFilesUnder(ContentPath("tables"));
  std::ranges::copy(YamlFilesUnder(ContentPath("floors")), std::back_inserter(files));
  for (const fs::path& file : files) {
    std::error_code error;
    // On failure `file_size` sets `error` and returns a huge number, not 0, so both tests are
    // needed to skip a missing file as well as an empty one.
    if (fs::file_size(file, error) == 0 || error) continue;
    // The patterns are relative to the content folder and use forward slashes, so the path is
    // brought to that form on any platform.
    const std::string name = file.lexically_relative(ContentDir()).generic_string();
    // The try is inside the loop: a file that doesn't load adds its one message and the next file
    // is still checked. Only a ContentError is turned into a message; other exceptions leave the
    // function.
    try {
      const ContentNode root = ContentNode::Load(file);
      for (const FileSchema& schema : kSchema) {
        if (SchemaCovers(schema, name))
          std::ranges::move(RangeBreaches(root, schema.fields), std::back_inserter(breaches));
      }
      // Files under `tables`, and any that belong to no floor number, get 0 here and are checked
      // for ranges alone.
      if (const int floor = FloorNumberOf(file))
        std::ranges::move(FloorFileBreaches(root, floor), std::back_inserter(breaches));
    } catch (const ContentError& mistake) {
      breaches.emplace_back(mistake.what());
    }
  }
  return breaches;
}

void CheckContentValues() {
  if (const std::vector<std::string> breaches = ContentValueBreaches(); !breaches.empty()) {
    throw ContentError(fmt::format("{}", fmt::join(breaches, "\n")));
  }
}

}  // namespace bedside
