/// The list of the game's content files, `content/files.yaml`, and the check that they are all there.
#pragma once

#include <string>
#include <vector>

namespace bedside {

/// Each required file that is missing or empty, as "path:1: what is wrong"; with `strict`, also each file in the
/// content folder that the list does not hold. Empty when all is well.
std::vector<std::string> ContentFileBreaches(bool strict = false);

/// Throws a ContentError with every breach, one a line, so that the game stops before it uses a file that is not there.
void CheckContentFiles();

}  // namespace bedside
