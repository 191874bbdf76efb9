/// The check that the content which the program was built with is all there.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bedside {

/// Every file that the content folder held when the program was built, as paths within it.
std::span<const std::string_view> BuiltContentFiles();

/// Each of those files that is missing or empty, as "path:1: what is wrong", unless `content/files.yaml` names it as
/// one that the game does without. Empty when all is well.
std::vector<std::string> ContentFileBreaches();

/// Throws a ContentError with every breach, one a line, so that the game stops before it uses a file that is not there.
void CheckContentFiles();

}  // namespace bedside
