/// What the game rebuilt from other saved facts when a record was lost or spoilt, for the player to be told.
#pragma once

#include <string>

namespace bedside {

void NoteRepair(const std::string& text);
/// Every note since the start, in order; empty if nothing was rebuilt.
std::string Repairs();

}  // namespace bedside
