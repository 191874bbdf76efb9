/// A row of arrowheads that flows along a path on the floor.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/drawable.h"

namespace bedside {

class FloorLine : public Drawable<FloorLine> {
 public:
  std::vector<Vec3> points;  ///< In the world. Fewer than two show nothing.
  Color color = Color::Hex(0x3D8BFF);
  float width = 0.42f;
  float spacing = 0.5f;     ///< Metres between arrowheads. They are counted from the end, so they stay put as it shortens.
  float flow_speed = 0.9f;  ///< Metres a second, towards the last point.
};

}  // namespace bedside
