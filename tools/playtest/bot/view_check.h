/// What the player is pointed at and cannot see: the playtest's check of the view at the moments worth a picture.
#pragma once

#include <string>
#include <vector>

namespace bedside {

/// Each pad, price and label that the guide line, an arrow or a waiting patient's need points at, and that shows on
/// the screen but not whole: cut at its edge, under the banner, a HUD button or an edge arrow, or hidden from the
/// camera behind a prop or wall. One line for each fault. What lies wholly off the screen is the indicators' to show.
/// A need points at the patient's place and his bubble, and at where what he lacks is to be had. Near the doctor all
/// of these count; from afar, the HUD counts over what the guide leads to, an edge arrow over any pad or plate, and
/// others' bubbles and tips over what the guide, a world arrow or a need points at.
std::vector<std::string> ViewFaults();

/// A fault of the view, with what names it from one frame to the next.
struct ViewFault {
  std::string text;
  std::string key;  ///< What is covered and by what, wherever on the screen it shows.
  /// Under the HUD from afar, where the camera leans to show it: it is a fault only if it still is once the camera has
  /// had the time to get there.
  bool awaitsTheCamera = false;
};
std::vector<ViewFault> ViewFaultsNow();

/// Each marked spot that the player cannot see while no indicator at the screen's edge shows the way to it: one with a
/// sign, such as a price, whose sign is cut or covered, and one without whose spot is off the screen or under the HUD
/// or the banner. The indicators follow a frame behind a price that pops in, so only what is still unmarked a frame
/// later is a fault.
std::vector<std::string> UnmarkedSpots();

}  // namespace bedside
