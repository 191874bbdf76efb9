/// The content rules that keep staff from waiting for something that never comes.
#pragma once

namespace bedside {

class Floor;

/// Follows each medicine that a nurse's patients can ask for back to its shelf, its machine and its ingredients.
void CheckStaff(Floor& floor);

}  // namespace bedside
