/*
 * Keeps a mesh's vertices and 32-bit indices in two buffers tied together by a vertex array, and
 * draws runs of the indices for many instances at once. The constructor fixes the attribute
 * layout; later calls change only what the buffers hold. CoarseIndices works on the CPU and
 * returns indices into the same vertices, so coarse triangles can share a buffer with the full
 * ones.
 */
#include "render/gpu_mesh.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_map>

namespace bedside {
namespace {

// Records the array buffer bound at this moment in the bound vertex array, so both must be bound
// first.
void SetAttribute(GLuint location, GLint size, GLenum type, bool normalised, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, normalised, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

GpuMesh::GpuMesh(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  // The vertex array also remembers the index buffer, so it has to be bound before that one is.
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
  SetAttribute(1, 3, GL_FLOAT, false, offsetof(Vertex, normal));
  SetAttribute(2, 3, GL_FLOAT, false, offsetof(Vertex, morph));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
  static_assert(offsetof(Vertex, flags) == offsetof(Vertex, bone) + 1);
  // One attribute reads two neighbouring bytes, bone and flags, which the assertion above guards.
  // They are not normalised: bone 7 arrives as 7.0, whereas a colour byte of 255 arrives as 1.0.
  SetAttribute(4, 2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, bone));
}

void GpuMesh::Replace(std::span<const Vertex> vertices, std::span<const uint32_t> indices) const {
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void GpuMesh::WriteIndices(size_t first, std::span<const uint32_t> indices) const {
  Bind();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, first * sizeof(uint32_t), indices.size_bytes(), indices.data());
}

void GpuMesh::Draw(IndexRange range, int instances, FrameStats& stats) const {
  if (range.end <= range.begin || instances == 0) return;
  const int count = range.end - range.begin;
  // The offset is in bytes: a range that begins at index 300 starts at 1200.
  glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.begin * sizeof(uint32_t)),
                          instances);
  stats.CountDraw(count / 3 * instances);
}

std::vector<uint32_t> CoarseIndices(const Mesh& mesh, float cell_size) {
  // A cell and a bone in one number: 16 bits a coordinate keeps a model of 6 km apart from its neighbours.
  const auto cell_of = [&](uint32_t index) {
    const Vertex& vertex = mesh.vertices[index];
    // Rounding down keeps the cells on both sides of zero apart; the mask then wraps -1 to 65535.
    // The bone takes the low 8 bits, so vertices of different bones never merge.
    const glm::ivec3 cell = glm::ivec3(glm::floor(vertex.position / cell_size)) & 0xFFFF;
    return uint64_t(cell.x) << 40 | uint64_t(cell.y) << 24 | uint64_t(cell.z) << 8 | vertex.bone;
  };
  // The outermost vertex stands for its cell, or outlines would shrink.
  const auto reach = [&](uint32_t index) {
    return Distance(mesh.vertices[index].position, (mesh.min + mesh.max) / 2.f);
  };
  std::unordered_map<uint64_t, uint32_t> outermost;
  outermost.reserve(mesh.vertices.size());
  for (const uint32_t index : std::span(mesh.indices).first(mesh.opaque_index_count)) {
    uint32_t& best = outermost.try_emplace(cell_of(index), index).first->second;
    if (reach(index) > reach(best)) best = index;
  }
  const auto stand_in = [&](uint32_t index) { return outermost.at(cell_of(index)); };
  std::vector<std::array<uint32_t, 3>> triangles;
  for (size_t i = 0; i < mesh.opaque_index_count; i += 3) {
    std::array corners = {stand_in(mesh.indices[i]), stand_in(mesh.indices[i + 1]), stand_in(mesh.indices[i + 2])};
    // Two corners in one cell leave a triangle without area.
    if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) continue;
    // Starting with the smallest index makes equal triangles compare equal without changing their
    // winding: (7, 3, 5) becomes (3, 5, 7), while its reverse (5, 3, 7) becomes (3, 7, 5) and is
    // kept apart. Sorting then puts duplicates side by side for std::unique.
    std::ranges::rotate(corners, std::ranges::min_element(corners));
    triangles.push_back(corners);
  }
  std::ranges::sort(triangles);
  triangles.erase(std::unique(triangles.begin(), triangles.end()), triangles.end());
  std::vector<uint32_t> indices;
  for (const auto& corners : triangles) indices.insert(indices.end(), corners.begin(), corners.end());
  return indices;
}

}  // namespace bedside
