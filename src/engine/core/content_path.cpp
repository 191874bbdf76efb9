/*
 * Climbs from the executable's own folder to the first that holds a "content" directory, and keeps
 * the answer for later calls.
 */
#include "engine/core/content_path.h"

#include <stdexcept>

namespace bedside {

const std::filesystem::path& ContentDir() {
  // A search that throws leaves this unset, so the next call searches again.
  static const std::filesystem::path found = [] {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    for (auto folder = program.parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
      if (std::filesystem::is_directory(folder / "content")) return folder / "content";
    }
    throw std::runtime_error("The game's \"content\" folder is missing: put it beside " + program.string() + ".");
  }();
  return found;
}

}  // namespace bedside
