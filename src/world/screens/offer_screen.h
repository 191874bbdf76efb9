/// The one layout of all offer panels.
#pragma once

#include <string>

#include "engine/ui/theme.h"

namespace bedside {

class OfferPanel;

struct OfferLook {
  std::string title;
  Color color;
  std::string picture;  ///< A model.
  std::string pitch;    ///< One or two lines.
  // A tile for each thing that it holds.
  bool money = false, tickets = false, gems = false;
  std::string perkPicture = "", perk = "";  ///< What is not counted.
};

/// Builds the panel on a screen of its own. Returns the banner behind the picture, for a countdown.
ui::Widget& AddOfferScreen(OfferPanel& offer, const OfferLook& look, int order = ui::order::kPanel);

}  // namespace bedside
