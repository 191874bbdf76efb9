/// Gives a scene its world labels, as content/tables/labels.yaml describes them.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/hud/label_kind.h"
#include "world/screens/label_layouts.h"

namespace bedside {

class LabelManager;

struct LabelLook {
  LabelEnum kind;
  LabelLayout layout;
  ui::Sprite picture;
};

/// One entry for each kind. Throws ContentError if the table has a kind twice, or lacks one.
const std::vector<LabelLook>& LabelLooks();

/// Add it before anything that takes a label when it is created.
LabelManager& AddLabelManager(Object* parent = nullptr);

}  // namespace bedside
