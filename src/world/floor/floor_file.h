/// What the file of one of the game's floors must show as it is read, before the floor is built.
#pragma once

#include <string>
#include <vector>

#include "engine/data/content.h"

namespace bedside {

/// "file:line: rule" for each breach in the file of floor `number`: it names another floor, or it ends before its
/// table does, with fewer entries than the built-in price list or with tasks that stop short of the last entry.
std::vector<std::string> FloorFileBreaches(const ContentNode& file, int number);

}  // namespace bedside
