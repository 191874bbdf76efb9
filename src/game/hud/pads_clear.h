/// Keeps the labels, bubbles and tips of everything else off the pads of what the player is pointed at.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace bedside {
namespace ui {
class LabelKeepOut;
}

class PadsClear : public Component {
 public:
  /// Whose pads, and all under them, are kept clear; labels of each are its own and may lie over its pads.
  std::vector<Ref<const Object>> targets;
  /// Each target is a part of a fixture, such as a shelf's place to take from, and the fixture's own labels, such as
  /// its count, may lie over it too.
  bool partsOfFixtures = false;

  void OnLateFrame() override;
  void OnDisable() override;

 private:
  std::vector<ui::LabelKeepOut*> keepOuts_;  ///< One for each pad; the spare ones keep nothing off.
};

}  // namespace bedside
