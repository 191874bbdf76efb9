/// A flat, unlit picture in the world: a pad's plate, a mark on the floor, an icon in the air.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/shape.h"

namespace bedside {

/// Centred on its object. It lies in the object's XZ plane with its top towards +Z, just clear of the floor.
class Sprite : public Drawable<Sprite> {
 public:
  enum class Look {
    Shape,  ///< `icon` if there is one, or else `shape`.
    Plate,  ///< A rounded rectangle whose corners keep their radius at any size.
    Pad,    ///< A see-through plate with a dashed edge.
  };

  Look look = Look::Shape;
  Shape shape = Shape::Disc;
  std::string icon;  ///< A model's name.
  Color color;
  Vec2 size{1};  ///< Metres, before the object's scale.
  float corner_radius = 0.28f;
  bool faces_camera = false;
};

}  // namespace bedside
