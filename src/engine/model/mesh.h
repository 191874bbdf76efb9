/// Triangles in main memory: what shape builders write and the renderer uploads.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace bedside {

/// Bits of `Vertex::flags`.
enum VertexFlag : uint8_t {
  kVertexTinted = 1,  ///< Multiplied by the model's tint.
  kVertexLiquid = 2,  ///< Lowered to the model's liquid level, and coloured by its liquid colours if it has any.
  kVertexGlow = 4,    ///< Not shaded: lamps, screens, the glint in an eye.
};

struct Vertex {
  Vec3 position{0};  ///< Model space, rest pose.
  Vec3 normal{0, 1, 0};
  Vec3 morph{0};                                     ///< Added to the position, times the model's blend weight.
  std::array<uint8_t, 4> color{255, 255, 255, 255};  ///< sRGB and alpha.
  uint8_t bone = 0;                                  ///< Index into the model's pose; 0 is the root.
  uint8_t flags = kVertexTinted;
};

/// A triangle (a, b, c) faces the way that cross(b - a, c - a) points, which is clockwise on the screen.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  // Set by Finish().
  size_t opaque_index_count = 0;            ///< The indices after these belong to see-through triangles.
  Vec3 min{0}, max{0};                      ///< Bounds in the rest pose.
  float liquid_bottom = 0, liquid_top = 0;  ///< Heights of liquid levels 0 and 1.

  size_t TriangleCount() const { return indices.size() / 3; }

  /// Adds a moved copy of `other`. The transform may mirror.
  void Append(const Mesh& other, const Mat4& transform = Mat4(1));
  void Paint(Color color);
  /// Moves see-through triangles to the end and measures the bounds.
  void Finish();
};

}  // namespace bedside
