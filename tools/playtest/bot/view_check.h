/// What the player is pointed at and cannot see: the playtest's check of the view at the moments worth a picture.
#pragma once

#include <string>
#include <vector>

namespace bedside {

/// Each pad, price and label that the guide line, an arrow or a waiting patient's need points at, and that shows on
/// the screen but not whole: cut at its edge, under the banner, a HUD button or an edge arrow, or hidden from the
/// camera behind a prop or wall. One line for each fault. What lies wholly off the screen is the indicators' to show:
/// a marked spot that cannot be seen while no indicator shows at the screen's edge is a fault too.
std::vector<std::string> ViewFaults();

}  // namespace bedside
