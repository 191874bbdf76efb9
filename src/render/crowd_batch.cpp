#include "render/crowd_batch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

namespace bedside {
namespace {

// Of the distance to the eye: a face about this near to edge-on is kept, whichever way rounding turns it.
constexpr float kEdgeOn = 1e-4f;

size_t PlaceOf(uint64_t asset, const Mat4& matrix) {
  const size_t place = std::hash<std::string_view>()({reinterpret_cast<const char*>(&matrix), sizeof matrix});
  return place ^ (std::hash<uint64_t>()(asset) + 0x9e3779b97f4a7c15ull + (place << 6) + (place >> 2));
}

bool SameShowing(const Instance& a, const Instance& b) {
  return a.matrix == b.matrix && a.tint == b.tint && a.blend_weight == b.blend_weight &&
         a.casts_shadow == b.casts_shadow && a.shadow_only == b.shadow_only;
}

}  // namespace

void CrowdBatch::Clear(std::optional<Vec4> eye, std::optional<Vec3> shadow_eye) {
  eye_ = eye;
  shadow_eye_ = shadow_eye;
  still_.clear();
  vertices_.clear();
  opaque_.clear();
  shadow_.clear();
  std::erase_if(kinds_, [](const auto& entry) { return entry.second.asset.expired(); });
}

const CrowdBatch::Kind& CrowdBatch::KindOf(const ModelHandle& asset) {
  if (const auto found = kinds_.find(asset->id()); found != kinds_.end()) return found->second;
  const Mesh& mesh = asset->drawn_mesh();
  Kind kind{.asset = asset};
  kind.taken = mesh.opaque_index_count == mesh.indices.size() && mesh.liquid_top == mesh.liquid_bottom &&
               std::ranges::none_of(mesh.vertices, [](const Vertex& vertex) { return vertex.flags & kVertexLiquid; });
  if (kind.taken) kind.coarse = CoarseIndices(mesh);
  return kinds_.emplace(asset->id(), std::move(kind)).first->second;
}

bool CrowdBatch::Repeats(const ModelHandle& asset, const Instance& instance) {
  const size_t place = PlaceOf(asset->id(), instance.matrix);
  const auto [first, last] = still_.equal_range(place);
  const bool repeats = std::any_of(first, last, [&](const auto& entry) {
    return entry.second.first == asset->id() && SameShowing(entry.second.second, instance);
  });
  if (!repeats) still_.emplace(place, std::pair{asset->id(), instance});
  return repeats;
}

void CrowdBatch::AddFacing(std::span<const uint32_t> triangles, uint32_t first, const std::optional<Vec4>& eye,
                           std::vector<uint32_t>& out) const {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const uint32_t a = first + triangles[i], b = first + triangles[i + 1], c = first + triangles[i + 2];
    const Vec3 corner = vertices_[a].position;
    const Vec3 normal = glm::cross(vertices_[b].position - corner, vertices_[c].position - corner);
    const float area = glm::length(normal);
    // A face flattened to nothing, as a hidden bone's are, shows nothing.
    if (!(area > 0)) continue;
    if (eye) {
      // The device culls a face just when the eye is behind its plane, as its winding in the world tells.
      const Vec3 towards = Vec3(*eye) - corner * eye->w;
      if (!(glm::dot(normal, towards) > -kEdgeOn * area * glm::length(towards))) continue;
    }
    out.insert(out.end(), {a, b, c});
  }
}

bool CrowdBatch::Add(const ModelHandle& asset, const Instance& instance) {
  if (instance.tint.w < 1) return false;
  const Kind& kind = KindOf(asset);
  if (!kind.taken) return false;
  if (instance.pose.empty() && Repeats(asset, instance)) return true;

  const Mesh& mesh = asset->drawn_mesh();
  const size_t bones = std::max<size_t>(instance.pose.size(), 1);
  std::vector<Mat4> places(bones, instance.matrix);
  for (size_t bone = 0; bone < instance.pose.size(); ++bone) places[bone] = instance.matrix * instance.pose[bone];

  const auto first = static_cast<uint32_t>(vertices_.size());
  for (Vertex vertex : mesh.vertices) {
    const Mat4& place = places[std::min<size_t>(vertex.bone, bones - 1)];
    vertex.position = Vec3(place * Vec4(vertex.position + vertex.morph * instance.blend_weight, 1));
    const Vec3 normal = glm::mat3(place) * vertex.normal;
    vertex.normal = normal * glm::inversesqrt(std::max(glm::dot(normal, normal), 1e-12f));
    if (vertex.flags & kVertexTinted) {
      for (int c = 0; c < 3; ++c) {
        vertex.color[c] = static_cast<uint8_t>(std::lround(std::clamp(vertex.color[c] * instance.tint[c], 0.f, 255.f)));
      }
    }
    vertices_.push_back(vertex);
  }
  if (!instance.shadow_only) AddFacing(mesh.indices, first, eye_, opaque_);
  if (instance.casts_shadow) {
    AddFacing(kind.coarse, first, shadow_eye_ ? std::optional(Vec4(*shadow_eye_, 0)) : std::nullopt, shadow_);
  }
  return true;
}

void CrowdBatch::Upload() {
  opaque_drawn_ = {0, opaque_.size()};
  shadow_drawn_ = {opaque_.size(), opaque_.size() + shadow_.size()};
  if (vertices_.empty()) return;
  opaque_.insert(opaque_.end(), shadow_.begin(), shadow_.end());
  if (!mesh_) mesh_.emplace(std::span<const Vertex>(), std::span<const uint32_t>());
  mesh_->Replace(vertices_, opaque_);
}

void CrowdBatch::DrawShadows(FrameStats& stats) const {
  if (!mesh_ || vertices_.empty()) return;
  mesh_->Bind();
  mesh_->Draw(shadow_drawn_, 1, stats);
}

void CrowdBatch::DrawOpaque(FrameStats& stats) const {
  if (!mesh_ || vertices_.empty()) return;
  mesh_->Bind();
  mesh_->Draw(opaque_drawn_, 1, stats);
}

}  // namespace bedside
