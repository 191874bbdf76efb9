/// The short flight of an item from a carrier's hands to where it is wanted.
#pragma once

#include "engine/core/object.h"

namespace bedside {

/// Returns the move.
inline Tween HandOver(Object& item, const Object& to) {
  constexpr float kFlightSeconds = 0.5f;
  tween::Kill(item);
  item.SetParent(nullptr);
  tween::Rotate(item, to.Rotation(), kFlightSeconds).SetEase(Ease::OutSine);
  return tween::Move(item, to.Position(), kFlightSeconds).SetEase(Ease::OutSine);
}

}  // namespace bedside
