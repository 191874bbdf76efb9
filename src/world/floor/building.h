/// Builds what never moves on a floor from its `rooms`, `doorways`, `grounds` and `dressing`, and bakes where one can
/// walk.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace bedside {

class ContentNode;
class Room;

/// Walls follow from the rooms' edges, less the doorways. With no rooms, all is open ground.
std::vector<Room*> BuildBuilding(const ContentNode& file);

/// The width and depth of the ground that a model takes; none for one that is not in the way.
std::optional<Vec2> FootprintOf(const std::string& model);

}  // namespace bedside
