/*
 * Holds the list of files built into the program against the content folder, and gathers all
 * breaches before CheckContentFiles throws them as one error.
 */
#include "engine/data/content_files.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/content_path.h"
#include "engine/data/content.h"

namespace bedside {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListFile = "files.yaml";

}  // namespace

std::vector<std::string> ContentFileBreaches() {
  std::vector<std::string> breaches;
  // The transparent comparison lets `contains` take a string_view.
  std::set<std::string, std::less<>> optional;
  try {
    const ContentNode list = ContentNode::Load(ContentPath(kListFile));
    list.CheckKeys({"optional"});
    for (const ContentNode& item : list["optional"].Items()) optional.insert(item.As<std::string>());
  } catch (const ContentError& error) {
    // A broken list is one more breach; the check goes on with the optional names read so far.
    breaches.emplace_back(error.what());
  }
  for (const std::string_view file : BuiltContentFiles()) {
    // The list file is skipped because Load has already reported on it.
    if (file == kListFile || optional.contains(file)) continue;
    std::error_code error;
    const fs::path path = ContentPath(file);
    if (!fs::is_regular_file(path, error)) {
      breaches.push_back(fmt::format("{}:1: the file is missing", path.string()));
    } else if (fs::file_size(path, error) == 0 || error) {
      // Also reached when the size cannot be read, as file_size then sets `error`.
      breaches.push_back(fmt::format("{}:1: the file is empty", path.string()));
    }
  }
  return breaches;
}

void CheckContentFiles() {
  if (const std::vector<std::string> breaches = ContentFileBreaches(); !breaches.empty()) {
    throw ContentError(fmt::format("{}", fmt::join(breaches, "\n")));
  }
}

}  // namespace bedside
