/// A mesh in the graphics device's memory.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/model/mesh.h"
#include "render/frame_stats.h"
#include "render/gl.h"

namespace bedside {

/// A run of a mesh's indices.
struct IndexRange {
  size_t begin = 0;
  size_t end = 0;
};

class GpuMesh {
 public:
  /// Attribute locations from this one on are free for what differs between instances.
  static constexpr GLuint kFirstInstanceAttribute = 5;

  GpuMesh(std::span<const Vertex> vertices, std::span<const uint32_t> indices);

  /// Replaces all the vertices and indices, as a mesh that changes every frame does.
  void Replace(std::span<const Vertex> vertices, std::span<const uint32_t> indices) const;

  void Bind() const { glBindVertexArray(layout_.id()); }
  /// Overwrites indices from `first` on, within those that the mesh was made with. Leaves the mesh bound.
  void WriteIndices(size_t first, std::span<const uint32_t> indices) const;
  /// The mesh must be bound.
  void Draw(IndexRange range, int instances, FrameStats& stats) const;

 private:
  gl::VertexArray layout_;
  gl::Buffer vertices_;
  gl::Buffer indices_;
};

/// Metres. Vertices of one bone that share a cell of this size become one in a coarse mesh.
inline constexpr float kCoarseCell = 0.2f;
/// A person's shadow is a soft blob a few texels across, so it keeps no more than the outline of body, head and legs.
inline constexpr float kPersonShadowCell = 0.5f;

/// Far fewer triangles over the same vertices, with about the same outline: enough for a soft shadow.
std::vector<uint32_t> CoarseIndices(const Mesh& mesh, float cell = kCoarseCell);

}  // namespace bedside
