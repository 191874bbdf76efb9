/// Merging, painting and measuring meshes.
#include "engine/model/mesh.h"

#include <algorithm>

namespace bedside {

// Merges meshes, colours them and prepares them for drawing. Append adds to what is there, while
// Paint overwrites the colour of every vertex. Finish sorts triangles by the alpha that Paint set
// and measures positions, so it belongs after the last of both, or its results are out of date.
void Mesh::Append(const Mesh& other, const Mat4& transform) {
  const glm::mat3 linear(transform);
  const bool mirrors = glm::determinant(linear) < 0;
  // Cofactors turn normals as the inverse transpose does, and stay finite at scale 0.
  const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                            glm::cross(linear[0], linear[1]));
  const auto base = static_cast<uint32_t>(vertices.size());
  for (Vertex vertex : other.vertices) {
    vertex.position = Vec3(transform * Vec4(vertex.position, 1));
    vertex.morph = linear * vertex.morph;
    // A mirroring transform turns the sign of the cofactors, so the normal is negated first to
    // cancel that.
    const Vec3 normal = cofactors * (mirrors ? -vertex.normal : vertex.normal);
    // With scale 0 on two axes the result has no length; the vertex then keeps its old normal.
    if (const float length = glm::length(normal); length > 0) vertex.normal = normal / length;
    vertices.push_back(vertex);
  }
  for (size_t i = 0; i < other.indices.size(); i += 3) {
    indices.push_back(base + other.indices[i]);
    // Mirroring reverses the winding, so corners (0, 1, 2) are stored as (0, 2, 1) to face the
    // same side as before.
    indices.push_back(base + other.indices[i + (mirrors ? 2 : 1)]);
    indices.push_back(base + other.indices[i + (mirrors ? 1 : 2)]);
  }
}

void Mesh::Paint(Color color) {
  const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
  for (Vertex& vertex : vertices) vertex.color = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Mesh::Finish() {
  std::vector<uint32_t> opaque, see_through;
  for (auto triangle = indices.begin(); triangle != indices.end(); triangle += 3) {
    // The first corner decides for the whole triangle.
    auto& list = vertices[*triangle].color[3] == 255 ? opaque : see_through;
    list.insert(list.end(), triangle, triangle + 3);
  }
  opaque_index_count = opaque.size();
  indices = std::move(opaque);
  indices.insert(indices.end(), see_through.begin(), see_through.end());

  min = max = vertices.empty() ? Vec3(0) : vertices.front().position;
  bool has_liquid = false;
  for (const Vertex& vertex : vertices) {
    // Both ends of the morph are enough, as weights from 0 to 1 stay on the line between them.
    min = glm::min(min, glm::min(vertex.position, vertex.position + vertex.morph));
    max = glm::max(max, glm::max(vertex.position, vertex.position + vertex.morph));
    if (!(vertex.flags & kVertexLiquid)) continue;
    liquid_bottom = has_liquid ? std::min(liquid_bottom, vertex.position.y) : vertex.position.y;
    liquid_top = has_liquid ? std::max(liquid_top, vertex.position.y) : vertex.position.y;
    has_liquid = true;
  }
}

}  // namespace bedside
