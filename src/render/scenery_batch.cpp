#include "render/scenery_batch.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace bedside {
namespace {

constexpr float kStripWidth = 32;
constexpr float kStripDepth = 4;
constexpr float kDownward = -0.75f;  // A camera that looks down never sees a face whose normal is below this.

enum Layer { kFurniture, kBuilding, kGround };

Layer LayerOf(const Bounds& bounds) {
  if (bounds.max.y < 0) return kGround;
  return bounds.max.z - bounds.min.z > 1.5f * kStripDepth ? kBuilding : kFurniture;
}

template <class T>
size_t HashBytes(const T& value) {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

size_t SignatureOf(const SceneryBatch::Piece& piece) {
  return HashBytes(std::array<uint64_t, 4>{piece.asset->id(), HashBytes(piece.matrix), HashBytes(piece.tint),
                                           piece.casts_shadow});
}

void AppendVertices(const SceneryBatch::Piece& piece, std::vector<Vertex>& vertices) {
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(piece.matrix)));
  for (Vertex vertex : piece.asset->mesh().vertices) {
    vertex.position = Vec3(piece.matrix * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(turn * vertex.normal);
    if (vertex.flags & kVertexTinted) {
      for (int c = 0; c < 3; ++c) vertex.color[c] = std::min(255.0f, vertex.color[c] * piece.tint[c]);
    }
    vertices.push_back(vertex);
  }
}

}  // namespace

void SceneryBatch::Clear() {
  std::erase_if(strips_, [](const auto& entry) { return entry.second.pieces.empty(); });
  for (auto& [key, strip] : strips_) {
    strip.pieces.clear();
    strip.signature = 0;
  }
}

void SceneryBatch::Add(const Piece& piece) {
  const Layer layer = LayerOf(piece.bounds);
  const Vec3 centre = piece.bounds.Centre();
  const float depth = layer == kFurniture ? kStripDepth : 4 * kStripDepth;
  Strip& strip = strips_[Key(layer, std::floor(centre.z / depth), std::round(centre.x / kStripWidth))];
  strip.pieces.push_back(piece);
  strip.signature += SignatureOf(piece);
}

void SceneryBatch::Merge(Strip& strip) {
  std::ranges::sort(strip.pieces, {}, [](const Piece& piece) { return piece.bounds.Centre().x; });
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices, shadow_indices;
  std::map<const ModelAsset*, std::vector<uint32_t>> coarse;
  strip.merged.clear();
  for (const Piece& piece : strip.pieces) {
    const Mesh& mesh = piece.asset->mesh();
    const uint32_t base = vertices.size();
    const size_t opaque_begin = indices.size(), shadow_begin = shadow_indices.size();
    AppendVertices(piece, vertices);
    const auto faces_down = [&](uint32_t index) { return vertices[base + index].normal.y < kDownward; };
    for (size_t i = 0; i < mesh.opaque_index_count; i += 3) {
      const std::span corners(&mesh.indices[i], 3);
      if (std::ranges::all_of(corners, faces_down)) continue;
      for (const uint32_t index : corners) indices.push_back(base + index);
    }
    if (piece.casts_shadow) {
      if (!coarse.contains(piece.asset)) coarse[piece.asset] = CoarseIndices(mesh);
      for (const uint32_t index : coarse[piece.asset]) shadow_indices.push_back(base + index);
    }
    strip.merged.push_back({piece.bounds, {opaque_begin, indices.size()}, {shadow_begin, shadow_indices.size()}});
  }
  for (MergedPiece& piece : strip.merged) {
    piece.shadow = {piece.shadow.begin + indices.size(), piece.shadow.end + indices.size()};
  }
  indices.insert(indices.end(), shadow_indices.begin(), shadow_indices.end());
  strip.mesh.emplace(vertices, indices);
  strip.merged_signature = strip.signature;
}

void SceneryBatch::Upload(const Frustum& view) {
  const auto in_view = [&](const auto& piece) { return view.Touches(piece.bounds); };
  for (auto& [key, strip] : strips_) {
    strip.opaque_in_view = strip.shadow_in_view = {};
    if (std::ranges::none_of(strip.pieces, in_view)) continue;
    if (strip.signature != strip.merged_signature) Merge(strip);
    const auto first = std::ranges::find_if(strip.merged, in_view);
    if (first == strip.merged.end()) continue;
    const auto last = std::find_if(strip.merged.rbegin(), strip.merged.rend(), in_view);
    strip.opaque_in_view = {first->opaque.begin, last->opaque.end};
    strip.shadow_in_view = {first->shadow.begin, last->shadow.end};
  }
}

void SceneryBatch::Draw(IndexRange Strip::*range, FrameStats& stats) const {
  for (const auto& [key, strip] : strips_) {
    if (!strip.mesh) continue;
    strip.mesh->Bind();
    strip.mesh->Draw(strip.*range, 1, stats);
  }
}

void SceneryBatch::DrawShadows(FrameStats& stats) const { Draw(&Strip::shadow_in_view, stats); }

void SceneryBatch::DrawOpaque(FrameStats& stats) const { Draw(&Strip::opaque_in_view, stats); }

}  // namespace bedside
