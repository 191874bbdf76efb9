/// Keeps the labels, bubbles and tips of everything else off the pads of what the player is pointed at, or off the
/// thing itself where it has no pad.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/graphics/bounds.h"

namespace bedside {
namespace ui {
class LabelKeepOut;
}
class Model;
class Sprite;

/// What shows of a thing that has no pad of its own, such as a pile to sweep or a box to open: the box round its
/// models, but for the arrow over it, in its own space. None while it has a pad that shows, or no model.
std::optional<Bounds> BodyWithoutPads(const Object& target);

class PadsClear : public Component {
 public:
  /// Whose pads, and all under them, are kept clear; labels of each are its own and may lie over its pads.
  std::vector<Ref<const Object>> targets;
  /// Each target is a part of a fixture, such as a shelf's place to take from, and the fixture's own labels, such as
  /// its count, may lie over it too.
  bool partsOfFixtures = false;

  /// The labels of the whole thing that a target is part of, from the topmost object above it down, may lie over it:
  /// a fixture's own count or recipe over a pad of it, a box's own tip over the box.
  bool partsOfWholeThings = false;

  /// A target with no pad that shows keeps them off itself, as the pile or box that the player is sent to does.
  bool bodiesWithoutPads = false;

  /// Their owner brings the keep-outs up to date with Refresh once it has set the targets for the frame.
  bool refreshedByOwner = false;

  /// Keeps labels off the targets' pads as they are now, or off those with no pads themselves.
  void Refresh();
  /// The targets' pads that show, as last found.
  void AddShownPads(std::vector<const Sprite*>& into) const;

  void OnLateFrame() override {
    if (!refreshedByOwner) Refresh();
  }
  void OnDisable() override;

 private:
  struct Pad {
    Ref<const Object> target;
    Ref<const Sprite> sprite;
  };
  /// A target with no pad, and its models.
  struct Body {
    Ref<const Object> target;
    std::vector<Ref<const Model>> models;
  };

  /// Looks for the targets' pads again when the targets have changed, or objects have come or gone since.
  void FindPads();

  std::vector<ui::LabelKeepOut*> keepOuts_;  ///< One for each pad; the spare ones keep nothing off.
  std::vector<Pad> pads_;                    ///< Under the targets, in their order, as last found.
  std::vector<Body> bodies_;                 ///< The targets with none, as last found.
  std::vector<const Object*> padsOf_;        ///< The targets that they were found under.
  size_t objectsThen_ = 0;                   ///< How many objects there were then.
};

}  // namespace bedside
