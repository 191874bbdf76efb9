/// Paints the flat shapes of particles and sprites.
#pragma once

#include "engine/graphics/shape.h"
#include "render/picture.h"

namespace bedside {

/// White with premultiplied alpha, `size` pixels square, clear along its border.
Picture PaintShape(Shape shape, int size);

}  // namespace bedside
