/*
 * Bakes a frame's showings into one list of world-space vertices and three lists of faces, for the
 * shadow, opaque and see-through passes. A frame runs through Clear, Add for each showing, Upload
 * and then the draws. Add poses most showings at once but sets flat ones at rest aside in columns,
 * because the gap above a layer is known only when all layers have come. Upload poses those, joins
 * the three lists into one index buffer and remembers each pass's range. What is derived from a
 * model is kept across frames until the model expires.
 */
#include "render/crowd_batch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

namespace bedside {
namespace {

// Of the distance to the eye: a face about this near to edge-on is kept, whichever way rounding turns it.
constexpr float kEdgeOn = 1e-4f;
// A model this many times as wide, both ways, as it is high is flat, and may lie in a pile.
constexpr float kFlatness = 3;

// Equal places only nominate candidates: callers still compare the showings themselves, so a
// collision costs time and not a wrong match.
size_t PlaceOf(uint64_t asset, const Mat4& matrix) {
  const size_t place = std::hash<std::string_view>()({reinterpret_cast<const char*>(&matrix), sizeof matrix});
  return place ^ (std::hash<uint64_t>()(asset) + 0x9e3779b97f4a7c15ull + (place << 6) + (place >> 2));
}

// Turning about the vertical passes, a tilt does not: piles are measured by height alone.
bool Upright(const Mat4& matrix) {
  const Vec3 up = matrix[1];
  return std::abs(up.x) + std::abs(up.z) <= 1e-4f * std::abs(up.y);
}

/// Where a showing at rest would stand in a column: everything but its height.
size_t ColumnPlaceOf(uint64_t asset, const Instance& instance) {
  Mat4 flattened = instance.matrix;
  // Two bills at heights 0 and 0.01 must land in the same place to be found as one pile.
  flattened[3].y = 0;
  return PlaceOf(asset, flattened) ^ std::hash<float>()(instance.tint.x + 3 * instance.tint.y + 5 * instance.tint.z) ^
         (instance.casts_shadow ? 0x51u : 0) ^ (instance.shadow_only ? 0xA2u : 0);
}

bool SameLiquid(const Instance& a, const Instance& b) {
  return a.liquid_level == b.liquid_level && a.liquid_front == b.liquid_front && a.liquid_surface == b.liquid_surface;
}

// The first three columns hold turn and scale, so one layer's scale speaks for its whole column.
// Only the height, matrix[3].y, may differ.
bool SameColumn(const Instance& a, const Instance& b) {
  for (int axis = 0; axis < 3; ++axis) {
    if (a.matrix[axis] != b.matrix[axis]) return false;
  }
  return a.matrix[3].x == b.matrix[3].x && a.matrix[3].z == b.matrix[3].z && a.tint == b.tint &&
         a.blend_weight == b.blend_weight && a.casts_shadow == b.casts_shadow && a.shadow_only == b.shadow_only &&
         SameLiquid(a, b);
}

/// A bit for each side of the view that a point, as the camera's view and projection place it, lies beyond.
uint8_t BeyondView(const Vec4& clip) {
  // A hair outside, so that a corner on the very edge, as rounding puts it, counts as in view.
  const float reach = clip.w * (1 + 1e-4f);
  // With x = 3, w = 2 and the rest 0, only x > reach holds, which gives 2. Comparing with w
  // instead of dividing by it keeps the tests right for points behind the eye, where w is
  // negative.
  return static_cast<uint8_t>((clip.x < -reach) | (clip.x > reach) << 1 | (clip.y < -reach) << 2 |
                              (clip.y > reach) << 3 | (clip.z < -reach) << 4 | (clip.z > reach) << 5);
}

// The pose is not compared, so this suits only showings that have none.
bool SameShowing(const Instance& a, const Instance& b) {
  return a.matrix == b.matrix && a.tint == b.tint && a.blend_weight == b.blend_weight &&
         a.casts_shadow == b.casts_shadow && a.shadow_only == b.shadow_only && SameLiquid(a, b);
}

}  // namespace

void CrowdBatch::Clear(std::optional<Vec4> eye, std::optional<Vec3> shadow_eye, std::optional<Mat4> view_projection) {
  eye_ = eye;
  shadow_eye_ = shadow_eye;
  view_projection_ = view_projection;
  beyond_.clear();
  still_.clear();
  columns_.clear();
  column_at_.clear();
  vertices_.clear();
  opaque_.clear();
  shadow_.clear();
  see_through_.clear();
  // Done while nobody holds a reference that KindOf returned. The weak pointer lets a model go
  // although its kind is cached.
  std::erase_if(kinds_, [](const auto& entry) { return entry.second.asset.expired(); });
}

// The reference stays good while other kinds are added, since an unordered_map does not move its
// elements.
const CrowdBatch::Kind& CrowdBatch::KindOf(const ModelHandle& asset) {
  if (const auto found = kinds_.find(asset->id()); found != kinds_.end()) return found->second;
  const Mesh& mesh = asset->drawn_mesh();
  Kind kind{.asset = asset};
  kind.has_liquid =
      std::ranges::any_of(mesh.vertices, [](const Vertex& vertex) { return (vertex.flags & kVertexLiquid) != 0; });
  kind.coarse = CoarseIndices(mesh, asset->is_person() ? kPersonShadowCell : kCoarseCell);
  const Vec3 size = mesh.max - mesh.min;
  const bool plain = mesh.opaque_index_count == mesh.indices.size() && !kind.has_liquid;
  // A model 6 by 4 and 1 high is flat, as 3 * 1 <= 4; at 2 high it is not. Height then stays 0,
  // which Add reads as not flat.
  if (plain && size.y > 0 && kFlatness * size.y <= std::min(size.x, size.z)) {
    kind.height = size.y;
    kind.middle = (mesh.min.y + mesh.max.y) / 2;
  }
  return kinds_.emplace(asset->id(), std::move(kind)).first->second;
}

bool CrowdBatch::Repeats(const ModelHandle& asset, const Instance& instance) {
  const size_t place = PlaceOf(asset->id(), instance.matrix);
  const auto [first, last] = still_.equal_range(place);
  const bool repeats = std::any_of(first, last, [&](const auto& entry) {
    return entry.second.first == asset->id() && SameShowing(entry.second.second, instance);
  });
  // Only the first of equal showings is recorded, for later ones to be matched against.
  if (!repeats) still_.emplace(place, std::pair{asset->id(), instance});
  return repeats;
}

void CrowdBatch::AddFacing(std::span<const uint32_t> triangles, uint32_t first, const std::optional<Vec4>& eye,
                           std::vector<uint32_t>& out, bool in_view) const {
  // Without a view, beyond_ is not filled and must not be read.
  in_view = in_view && view_projection_;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const uint32_t a = first + triangles[i], b = first + triangles[i + 1], c = first + triangles[i + 2];
    // All three corners beyond one side of the view: none of the face shows.
    if (in_view && (beyond_[a] & beyond_[b] & beyond_[c]) != 0) continue;
    const Vec3 corner = vertices_[a].position;
    const Vec3 normal = glm::cross(vertices_[b].position - corner, vertices_[c].position - corner);
    // Twice the face's area; as a factor on both sides of the test below, it cancels out.
    const float area = glm::length(normal);
    // A face flattened to nothing, as a hidden bone's are, shows nothing.
    if (!(area > 0)) continue;
    if (eye) {
      // The device culls a face just when the eye is behind its plane, as its winding in the world tells.
      const Vec3 towards = Vec3(*eye) - corner * eye->w;
      // Keeps a face whose cosine towards the eye is above -0.0001. With w 1 the way runs from
      // corner to eye; with w 0 it is the eye's direction itself.
      if (!(glm::dot(normal, towards) > -kEdgeOn * area * glm::length(towards))) continue;
    }
    out.insert(out.end(), {a, b, c});
  }
}

void CrowdBatch::AddToColumn(const ModelHandle& asset, const Instance& instance) {
  const size_t place = ColumnPlaceOf(asset->id(), instance);
  const auto [first, last] = column_at_.equal_range(place);
  const auto same = std::find_if(first, last, [&](const auto& entry) {
    const Column& column = columns_[entry.second];
    return column.asset == asset && SameColumn(column.layers.front(), instance);
  });
  if (same != last) {
    columns_[same->second].layers.push_back(instance);
    return;
  }
  // Stores a position, not a pointer, because columns_ moves its elements as it grows. It must
  // come before the push, while size() is still the new column's index.
  column_at_.emplace(place, columns_.size());
  columns_.push_back({asset, {instance}});
}

bool CrowdBatch::Add(const ModelHandle& asset, const Instance& instance) {
  if (instance.tint.w < 1) return false;
  const Kind& kind = KindOf(asset);
  // Dropping repeats before piling keeps two equal layers from lying at one height.
  if (instance.pose.empty() && Repeats(asset, instance)) return true;
  if (instance.pose.empty() && kind.height > 0 && Upright(instance.matrix)) {
    AddToColumn(asset, instance);
    return true;
  }
  Pose(asset, kind, instance);
  return true;
}

void CrowdBatch::Pose(const ModelHandle& asset, const Kind& kind, const Instance& instance, float gap_above) {
  const Mesh& mesh = asset->drawn_mesh();
  const size_t bones = std::max<size_t>(instance.pose.size(), 1);
  // A showing without a pose gets a single place, its own matrix, and the clamp on the bone below
  // sends every vertex there.
  std::vector<Mat4> places(bones, instance.matrix);
  for (size_t bone = 0; bone < instance.pose.size(); ++bone) places[bone] = instance.matrix * instance.pose[bone];

  // As the instanced program does it: a liquid is lowered to its level, hidden when empty, and takes its colours.
  const float liquid_height =
      std::lerp(mesh.liquid_bottom, mesh.liquid_top, std::clamp(instance.liquid_level, 0.0f, 1.0f));
  const auto first = static_cast<uint32_t>(vertices_.size());
  for (Vertex vertex : mesh.vertices) {
    const Mat4& place = places[std::min<size_t>(vertex.bone, bones - 1)];
    Vec3 position = vertex.position + vertex.morph * instance.blend_weight;
    if (vertex.flags & kVertexLiquid) {
      // With bottom 1, top 3 and level 0.25 the height is 1.5: higher vertices sink to it, lower
      // ones stay.
      position.y = std::min(position.y, liquid_height);
      // All corners meet in one point, so AddFacing drops the faces for having no area.
      if (!(instance.liquid_level > 0)) position = Vec3(0);
      // Reads the model's own normal, so it must run before the normal is turned into the world.
      const Vec4& liquid = vertex.normal.y > 0.5f ? instance.liquid_surface : instance.liquid_front;
      for (int c = 0; c < 3; ++c) {
        vertex.color[c] = static_cast<uint8_t>(
            std::lround(std::clamp(std::lerp(vertex.color[c] / 255.f, liquid[c], liquid.a), 0.f, 1.f) * 255));
      }
    }
    vertex.position = Vec3(place * Vec4(position, 1));
    const Vec3 normal = glm::mat3(place) * vertex.normal;
    vertex.normal = normal * glm::inversesqrt(std::max(glm::dot(normal, normal), 1e-12f));
    if (vertex.flags & kVertexTinted) {
      for (int c = 0; c < 3; ++c) {
        // Clamped before the cast, as a tint may brighten: 200 * 1.5 is 300 and becomes 255.
        vertex.color[c] = static_cast<uint8_t>(std::lround(std::clamp(vertex.color[c] * instance.tint[c], 0.f, 255.f)));
      }
    }
    vertices_.push_back(vertex);
  }
  if (!instance.shadow_only) {
    if (view_projection_) {
      // Keeps both lists numbered alike. Vertices of earlier shadow-only showings get 0 here, and
      // no view test reads them.
      beyond_.resize(vertices_.size());
      for (size_t i = first; i < vertices_.size(); ++i) {
        beyond_[i] = BeyondView(*view_projection_ * Vec4(vertices_[i].position, 1));
      }
    }
    const std::span<const uint32_t> indices(mesh.indices);
    if (gap_above > 0) {
      const std::vector<uint32_t> seen = InGap(mesh, kind, instance, gap_above);
      AddFacing(seen, first, eye_, opaque_, true);
    } else {
      AddFacing(indices.first(mesh.opaque_index_count), first, eye_, opaque_, true);
    }
    // A mesh lists its opaque indices first, so the rest are see-through.
    AddFacing(indices.subspan(mesh.opaque_index_count), first, eye_, see_through_, true);
  }
  if (instance.casts_shadow) {
    AddFacing(kind.coarse, first, shadow_eye_ ? std::optional(Vec4(*shadow_eye_, 0)) : std::nullopt, shadow_);
  }
}

std::vector<uint32_t> CrowdBatch::InGap(const Mesh& mesh, const Kind& kind, const Instance& instance, float gap) {
  // A camera that looks down at 45 degrees or more sees no further into the gap under the layer above than the gap is
  // high: what lies on top, further in from every edge, is hidden.
  const Vec2 inset(gap / glm::length(Vec3(instance.matrix[0])), gap / glm::length(Vec3(instance.matrix[2])));
  // The inset is in the model's units: at scale 2, a gap of 0.1 insets by 0.05. A gap too wide for
  // the model makes least pass most, and nothing is hidden.
  const Vec2 least = Vec2(mesh.min.x, mesh.min.z) + inset, most = Vec2(mesh.max.x, mesh.max.z) - inset;
  const auto hidden = [&](uint32_t index) {
    const Vec3& at = mesh.vertices[index].position;
    return at.y > kind.middle && at.x > least.x && at.x < most.x && at.z > least.y && at.z < most.y;
  };
  std::vector<uint32_t> seen;
  seen.reserve(mesh.opaque_index_count);
  for (size_t i = 0; i + 2 < mesh.opaque_index_count; i += 3) {
    const std::span corners(&mesh.indices[i], 3);
    // One corner on the rim or the lower half is enough to keep a triangle.
    if (std::ranges::all_of(corners, hidden)) continue;
    seen.insert(seen.end(), corners.begin(), corners.end());
  }
  return seen;
}

// Run it once per Clear: a second call would pose the columns again and join the lists twice.
void CrowdBatch::Upload() {
  for (Column& column : columns_) {
    const Kind& kind = KindOf(column.asset);
    std::vector<Instance>& layers = column.layers;
    // Bottom to top, so that the next layer is the one above and no rise is negative.
    std::ranges::sort(layers, {}, [](const Instance& layer) { return layer.matrix[3].y; });
    const float scale = glm::length(Vec3(layers.front().matrix[1]));
    for (size_t layer = 0; layer < layers.size(); ++layer) {
      const float rise = layer + 1 < layers.size() ? layers[layer + 1].matrix[3].y - layers[layer].matrix[3].y : 0;
      const float gap = rise - kind.height * scale;
      // With layers 0.1 high at 0 and 0.12, the gap is 0.02, under one height, so the lower is
      // trimmed; at 0 and 0.3 it is 0.2 and the layer is sent whole. The tiny addition keeps
      // touching layers above 0, which would mean nothing lies above.
      Pose(column.asset, kind, layers[layer], rise > 0 && gap < kind.height * scale ? std::max(gap, 0.f) + 1e-6f : 0);
    }
  }
  // The ranges are taken before the lists are joined, while opaque_ still holds opaque faces
  // alone.
  opaque_drawn_ = {0, opaque_.size()};
  shadow_drawn_ = {opaque_drawn_.end, opaque_drawn_.end + shadow_.size()};
  see_through_drawn_ = {shadow_drawn_.end, shadow_drawn_.end + see_through_.size()};
  if (vertices_.empty()) return;
  opaque_.insert(opaque_.end(), shadow_.begin(), shadow_.end());
  opaque_.insert(opaque_.end(), see_through_.begin(), see_through_.end());
  if (!mesh_) mesh_.emplace(std::span<const Vertex>(), std::span<const uint32_t>());
  mesh_->Replace(vertices_, opaque_);
}

void CrowdBatch::DrawShadows(FrameStats& stats) const {
  // When a frame has no vertices, Upload leaves the previous frame's mesh in place, so testing
  // mesh_ alone would draw stale faces.
  if (!mesh_ || vertices_.empty()) return;
  mesh_->Bind();
  mesh_->Draw(shadow_drawn_, 1, stats);
}

void CrowdBatch::DrawOpaque(FrameStats& stats) const {
  if (!mesh_ || vertices_.empty()) return;
  mesh_->Bind();
  mesh_->Draw(opaque_drawn_, 1, stats);
}

void CrowdBatch::DrawSeeThrough(FrameStats& stats) const {
  if (!mesh_ || vertices_.empty()) return;
  mesh_->Bind();
  // These faces come in the order in which their showings were added.
  mesh_->Draw(see_through_drawn_, 1, stats);
}

}  // namespace bedside
