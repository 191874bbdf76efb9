/// The floors, walls and doorways of rooms. They are only seen: colliders and navigation are up to the caller.
#pragma once

#include "world/building/scenery.h"

namespace bedside {

inline constexpr float kWallThickness = 0.24f;
inline constexpr float kLowWall = 0.75f;   ///< Hides nothing of what is north of it.
inline constexpr float kBackWall = 1.75f;  ///< For the building's north side, where posters and windows hang.

/// Two-tone tiles at height 0.
Model& AddTiledFloor(Object& parent, const Plot& plot, Color color);

/// White with a coloured cap, centred on the line, with a post at each end. Leave a gap between two for a doorway.
Model& AddWall(Object& parent, Vec2 from, Vec2 to, Color cap, float height = kLowWall);

/// A threshold across such a gap.
Model& AddDoorway(Object& parent, Vec2 from, Vec2 to, Color color);
/// Glass leaves across such a gap. The object's animator slides them apart while its bool "Open" is set.
Object& AddSlidingDoor(Object& parent, Vec2 from, Vec2 to);

/// Makes every model under `root` dim and dusty, as in a locked room: from 0, not at all, to 1.
void SetDimness(Object& root, float dimness);

}  // namespace bedside
