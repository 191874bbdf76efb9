/// A floor's file that names another floor would be played as that one, and one that was cut short would play its
/// first levels and never its last: both only show when the file is held to what the game knows of the floor.
#include "world/floor/floor_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/data/json.h"
#include "game/foundation/game_config.h"
#include "world/progression/entry.h"

namespace bedside {
namespace {

/// The value that the file reads last: where a file that was cut short now ends.
ContentNode LastValue(const ContentNode& node) {
  const std::vector<ContentNode> children = node.IsList()  ? node.Items()
                                            : node.IsMap() ? node.Members()
                                                           : std::vector<ContentNode>();
  return children.empty() ? node : LastValue(children.back());
}

/// An entry is called by its `id`, or else by the first name after its verb.
std::string EntryId(const ContentNode& line) {
  if (line.Has("id")) return line["id"].As<std::string>();
  const std::vector<ContentNode> members = line.Members();
  const std::vector<ContentNode> names = members.empty() ? members : OneOrMany(members.front());
  return names.empty() ? "" : names.front().As<std::string>();
}

}  // namespace

std::vector<std::string> FloorFileBreaches(const ContentNode& file, int number) {
  std::vector<std::string> breaches;
  const auto breach = [&](const ContentNode& where, const std::string& rule) {
    breaches.push_back(where.Where() + ": " + rule);
  };
  if (file["floor"].As<int>() != number) {
    // Everything below compares the file with another floor's lists.
    breach(file["floor"], fmt::format("the file of floor {} must say `floor: {}`", number, number));
    return breaches;
  }

  // Configured prices apply by position, so the built-in list has one for each entry: a file with fewer has lost its
  // last ones, and the tasks with them.
  const ContentNode end = LastValue(file);
  int entries = 0;
  ContentNode last;
  for (const ContentNode& level : file["levels"].Items()) {
    for (const ContentNode& line : level["entries"].Items()) {
      ++entries;
      last = line;
    }
  }
  const size_t priced = FromJsonText<std::map<int, int>>(ProgressionPriceList(number)(BuiltInConfig())).size();
  if (std::cmp_less(entries, priced)) {
    breach(end, fmt::format("the file ends here, after {} of the {} entries that the built-in price list has: it is "
                            "cut short",
                            entries, priced));
    return breaches;
  }

  // The tasks lead the player to the floor's end, and so does the last of them.
  const std::vector<ContentNode> tasks = file["tasks"].Items();
  const std::string lastEntry = EntryId(last);
  const std::vector<ContentNode> asked = tasks.empty() ? tasks : OneOrMany(tasks.back()["unlock"]);
  if (!std::ranges::any_of(asked, [&](const ContentNode& id) { return id.As<std::string>() == lastEntry; })) {
    breach(tasks.empty() ? end : tasks.back(),
           fmt::format("the last task must unlock the floor's last entry, \"{}\"; the file ends here without it",
                       lastEntry));
  }
  return breaches;
}

}  // namespace bedside
