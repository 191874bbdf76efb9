#include "render/instance_batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "render/mesh_shaders.h"

namespace bedside {
namespace {

constexpr size_t kPoseTextureWidth = 1024;
constexpr size_t kTexelsPerBone = 3;  // The rows of an affine matrix.
constexpr float kFlattest = 1e-12f;   // Of a pose's determinant: below it, what the pose carries has no area.
// Of the camera's distance: a face about this near to edge-on is kept, whichever way rounding turns it.
constexpr float kEdgeOn = 1e-4f;

}  // namespace

const Mesh& InstanceBatch::MeshOf(const ModelAsset& asset) const {
  return full_detail_ ? asset.mesh() : asset.drawn_mesh();
}

void InstanceBatch::Clear(std::optional<Vec4> eye) {
  eye_ = eye;
  for (Group* group : in_use_) {
    for (auto& records : group->records) records.clear();
    group->eyes.clear();
    group->sees_all = false;
  }
  in_use_.clear();
  pose_texels_.clear();
  std::erase_if(groups_, [](const auto& entry) { return entry.second.asset.expired(); });
}

InstanceBatch::Group& InstanceBatch::GroupOf(const ModelHandle& asset) {
  if (const auto found = groups_.find(asset->id()); found != groups_.end()) return found->second;
  const Mesh& mesh = MeshOf(*asset);
  std::vector<uint32_t> indices = mesh.indices;
  std::ranges::copy(CoarseIndices(mesh), std::back_inserter(indices));
  const std::span opaque = std::span(mesh.indices).first(mesh.opaque_index_count);
  const size_t facing_begin = indices.size();
  indices.insert(indices.end(), opaque.begin(), opaque.end());
  Group group{.asset = asset,
              .mesh = GpuMesh(mesh.vertices, indices),
              .opaque = {0, mesh.opaque_index_count},
              .see_through = {mesh.opaque_index_count, mesh.indices.size()},
              .shadow = {mesh.indices.size(), facing_begin},
              .opaque_indices = {opaque.begin(), opaque.end()},
              .bone_count = std::max<size_t>(asset->bones().size(), 1),
              .facing = {opaque.begin(), opaque.end()},
              .facing_begin = facing_begin};
  for (size_t i = 0; i < opaque.size(); i += 3) {
    const Vertex &a = mesh.vertices[opaque[i]], &b = mesh.vertices[opaque[i + 1]], &c = mesh.vertices[opaque[i + 2]];
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    const float length = glm::length(normal);
    const bool moves = std::ranges::any_of(std::array{&a, &b, &c}, [](const Vertex* corner) {
      return corner->morph != Vec3(0) || (corner->flags & kVertexLiquid) != 0;
    });
    const Vec3 unit = length > 0 ? normal / length : Vec3(0);
    group.faces.push_back({.plane = Vec4(unit, glm::dot(unit, a.position)),
                           .bone = std::min<uint8_t>(a.bone, group.bone_count - 1),
                           .always = moves || length == 0});
  }
  return groups_.emplace(asset->id(), std::move(group)).first->second;
}

Vec4 InstanceBatch::StorePose(const Instance& instance) {
  const size_t texels = std::max<size_t>(instance.pose.size(), 1) * kTexelsPerBone;
  const size_t left_in_row = kPoseTextureWidth - pose_texels_.size() % kPoseTextureWidth;
  if (left_in_row < texels) pose_texels_.resize(pose_texels_.size() + left_in_row);

  const size_t start = pose_texels_.size();
  const auto store = [this](const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    pose_texels_.insert(pose_texels_.end(), {rows[0], rows[1], rows[2]});
  };
  // At rest every bone reads the same matrix.
  if (instance.pose.empty()) store(instance.matrix);
  for (const Mat4& bone : instance.pose) store(instance.matrix * bone);
  return Vec4(start % kPoseTextureWidth, start / kPoseTextureWidth, instance.pose.empty() ? 0 : kTexelsPerBone,
              instance.liquid_level > 0);
}

void InstanceBatch::Add(const ModelHandle& asset, const Instance& instance) {
  Group& group = GroupOf(asset);
  if (std::ranges::all_of(group.records, &std::vector<Record>::empty)) in_use_.push_back(&group);
  const Mesh& mesh = MeshOf(*asset);
  const float liquid_height =
      std::lerp(mesh.liquid_bottom, mesh.liquid_top, std::clamp(instance.liquid_level, 0.0f, 1.0f));
  const Role role = instance.tint.w < 1      ? kFaded
                    : !instance.casts_shadow ? kPlain
                    : instance.shadow_only   ? kShadowOnly
                                             : kCaster;
  group.records[role].push_back({StorePose(instance), Vec2(instance.blend_weight, liquid_height), instance.tint,
                                 instance.liquid_front, instance.liquid_surface});
  if (role == kCaster || role == kPlain) AddEyes(group, instance);
}

void InstanceBatch::AddEyes(Group& group, const Instance& instance) {
  if (!eye_ || group.sees_all) return;
  const size_t first = group.eyes.size();
  for (size_t bone = 0; bone < group.bone_count; ++bone) {
    // At rest every bone has the model's own matrix.
    if (instance.pose.empty() && bone > 0) {
      const Vec4 same = group.eyes[first];
      group.eyes.push_back(same);
      continue;
    }
    const Mat4 matrix =
        instance.pose.empty() || bone >= instance.pose.size() ? instance.matrix : instance.matrix * instance.pose[bone];
    const float determinant = glm::determinant(glm::mat3(matrix));
    if (!std::isfinite(determinant)) {
      group.sees_all = true;
      return;
    }
    // A bone flattened to nothing, as a hidden one is, shows no face. A mirroring pose turns the faces inside out, and
    // the device culls the other side of them.
    group.eyes.push_back(
        std::abs(determinant) <= kFlattest ? Vec4(0) : glm::inverse(matrix) * *eye_ * (determinant < 0 ? -1.f : 1.f));
  }
}

void InstanceBatch::ChooseFacing(Group& group) {
  const size_t showings = group.eyes.size() / group.bone_count;
  if (!eye_ || group.sees_all || showings == 0) {
    group.drawn = group.opaque;
    return;
  }
  // A plane's side is the same from all its points: the device culls a face just when the camera is behind it.
  const auto faces_camera = [](const Face& face, Vec4 eye) {
    const float side = glm::dot(Vec3(face.plane), Vec3(eye)) - face.plane.w * eye.w;
    return side > -kEdgeOn * glm::length(Vec3(eye));
  };
  std::vector<uint32_t> facing;
  facing.reserve(group.opaque_indices.size());
  for (size_t i = 0; i < group.faces.size(); ++i) {
    const Face& face = group.faces[i];
    bool seen = face.always;
    for (size_t showing = 0; !seen && showing < showings; ++showing) {
      seen = faces_camera(face, group.eyes[showing * group.bone_count + face.bone]);
    }
    if (seen) facing.insert(facing.end(), &group.opaque_indices[3 * i], &group.opaque_indices[3 * i] + 3);
  }
  if (facing != group.facing) {
    group.mesh.WriteIndices(group.facing_begin, facing);
    group.facing = std::move(facing);
  }
  group.drawn = {group.facing_begin, group.facing_begin + group.facing.size()};
}

void InstanceBatch::Upload() {
  if (in_use_.empty()) return;
  records_.clear();
  for (Group* group : in_use_) {
    ChooseFacing(*group);
    group->starts[0] = records_.size();
    for (int role = 0; role < kRoleCount; ++role) {
      records_.insert(records_.end(), group->records[role].begin(), group->records[role].end());
      group->starts[role + 1] = records_.size();
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  glBufferData(GL_ARRAY_BUFFER, records_.size() * sizeof(Record), records_.data(), GL_STREAM_DRAW);

  const size_t rows = (pose_texels_.size() + kPoseTextureWidth - 1) / kPoseTextureWidth;
  pose_texels_.resize(rows * kPoseTextureWidth);
  glActiveTexture(GL_TEXTURE0 + kPoseTextureUnit);
  glBindTexture(GL_TEXTURE_2D, poses_.id());
  gl::SetSampling(GL_NEAREST, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kPoseTextureWidth, rows, 0, GL_RGBA, GL_FLOAT, pose_texels_.data());
  glActiveTexture(GL_TEXTURE0);
}

void InstanceBatch::Draw(const Group& group, IndexRange range, Role first, Role last, FrameStats& stats) const {
  const size_t count = group.starts[last + 1] - group.starts[first];
  if (count == 0 || range.begin == range.end) return;
  // An icon may have been drawn, with another batch's poses, since Upload.
  glActiveTexture(GL_TEXTURE0 + kPoseTextureUnit);
  glBindTexture(GL_TEXTURE_2D, poses_.id());
  glActiveTexture(GL_TEXTURE0);

  group.mesh.Bind();
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  GLuint location = GpuMesh::kFirstInstanceAttribute;
  const auto attribute = [&](GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Record),
                          reinterpret_cast<void*>(group.starts[first] * sizeof(Record) + offset));
    glVertexAttribDivisor(location++, 1);
  };
  attribute(4, offsetof(Record, pose));
  attribute(2, offsetof(Record, blend_and_liquid_height));
  attribute(4, offsetof(Record, tint));
  attribute(4, offsetof(Record, liquid_front));
  attribute(4, offsetof(Record, liquid_surface));
  group.mesh.Draw(range, count, stats);
}

void InstanceBatch::DrawShadows(FrameStats& stats) const {
  for (const Group* group : in_use_) Draw(*group, group->shadow, kShadowOnly, kCaster, stats);
}

void InstanceBatch::DrawOpaque(FrameStats& stats) const {
  for (const Group* group : in_use_) Draw(*group, group->drawn, kCaster, kPlain, stats);
}

void InstanceBatch::DrawSeeThrough(FrameStats& stats) const {
  for (const Group* group : in_use_) {
    // A faded model goes into the depth buffer first, so that its inside does not show through it.
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    Draw(*group, group->opaque, kFaded, kFaded, stats);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Draw(*group, group->opaque, kFaded, kFaded, stats);
    Draw(*group, group->see_through, kCaster, kFaded, stats);
  }
}

}  // namespace bedside
