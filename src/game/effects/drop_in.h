/// The game's way of revealing something new: it springs up in the air and bounces down into its place.
#pragma once

#include "engine/core/object.h"

namespace bedside {

struct DropInStyle {
  float startScale = 0.4f;
  float delay = 0;
  bool fallsWhileGrowing = false;
};

/// Activates the object above where it stands. The result is a sequence that ends when it has landed.
Tween DropIn(Object& object, const DropInStyle& style = {});

}  // namespace bedside
