/// Where the game's content is.
#pragma once

#include <filesystem>

namespace bedside {

/// The nearest folder named "content" beside or above the program, whatever the working directory. Throws, with a
/// sentence for the player, when there is none.
const std::filesystem::path& ContentDir();

inline std::filesystem::path ContentPath(const std::filesystem::path& relative) { return ContentDir() / relative; }

}  // namespace bedside
