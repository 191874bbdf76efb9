#include "engine/data/content_files.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/content_path.h"
#include "engine/data/content.h"

namespace bedside {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListFile = "files.yaml";

std::vector<std::string> Listed(const ContentNode& list, const char* key) {
  std::vector<std::string> files;
  for (const ContentNode& item : list[key].Items()) {
    const std::string file = item.As<std::string>();
    if (file.empty() || fs::path(file).is_absolute() || file.find("..") != std::string::npos) {
      item.Fail("a file in the content folder, such as tables/items.yaml");
    }
    files.push_back(file);
  }
  return files;
}

}  // namespace

std::vector<std::string> ContentFileBreaches(bool strict) {
  std::vector<std::string> breaches;
  const fs::path list_file = ContentPath(kListFile);
  std::set<std::string> known;
  try {
    const ContentNode list = ContentNode::Load(list_file);
    list.CheckKeys({"required", "optional"});
    for (const std::string& file : Listed(list, "required")) {
      known.insert(file);
      std::error_code error;
      const fs::path path = ContentPath(file);
      if (!fs::is_regular_file(path, error)) {
        breaches.push_back(fmt::format("{}:1: the file is missing", path.string()));
      } else if (fs::file_size(path, error) == 0 || error) {
        breaches.push_back(fmt::format("{}:1: the file is empty", path.string()));
      }
    }
    for (const std::string& file : Listed(list, "optional")) known.insert(file);
  } catch (const ContentError& error) {
    breaches.emplace_back(error.what());
    return breaches;
  }
  if (!strict) return breaches;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ContentDir())) {
    const std::string file = fs::relative(entry.path(), ContentDir()).generic_string();
    if (entry.is_regular_file() && file != kListFile && !known.contains(file)) {
      breaches.push_back(fmt::format("{}:1: not in {}", entry.path().string(), list_file.string()));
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
