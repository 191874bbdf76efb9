/*
 * Gathers instances by model and draws each model's with one instanced call per run of triangles.
 * The order is Clear with the eyes, Add for each instance, Upload once, then the Draw calls. Add
 * files a record under a role, stores the pose as texels and notes where the eye is as seen from
 * each bone. Upload uses those eyes to pick the triangles worth drawing, and joins all records in
 * one buffer. The draws then select by index range and by a run of neighbouring roles.
 */
#include "render/instance_batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string_view>

#include "render/mesh_shaders.h"

namespace bedside {
namespace {

// StorePose keeps a pose within one row, so a pose can have at most 341 bones of 3 texels each.
constexpr size_t kPoseTextureWidth = 1024;
constexpr size_t kTexelsPerBone = 3;  // The rows of an affine matrix.
constexpr float kFlattest = 1e-12f;   // Of a pose's determinant: below it, what the pose carries has no area.
// Of the camera's distance: a face about this near to edge-on is kept, whichever way rounding turns it.
constexpr float kEdgeOn = 1e-4f;

}  // namespace

// A group's buffers and faces are built from this mesh, so the choice must not change while groups
// exist.
const Mesh& InstanceBatch::MeshOf(const ModelAsset& asset) const {
  return full_detail_ ? asset.mesh() : asset.drawn_mesh();
}

void InstanceBatch::Clear(std::optional<Vec4> eye, std::optional<Vec3> shadow_eye) {
  eye_ = eye;
  shadow_eye_ = shadow_eye;
  // `in_use_` points into `groups_`, so it is walked and emptied before groups whose model is gone
  // are erased.
  for (Group* group : in_use_) {
    for (auto& records : group->records) records.clear();
    group->still.clear();
    for (Facing* facing : {&group->opaque, &group->shadow}) {
      facing->eyes.clear();
      facing->sees_all = false;
    }
  }
  in_use_.clear();
  pose_texels_.clear();
  std::erase_if(groups_, [](const auto& entry) { return entry.second.asset.expired(); });
}

// Lays out the index buffer as all the mesh's indices, the coarse ones, then a copy of the opaque
// ones and a copy of the coarse ones. With 900 indices, 600 of them opaque, and 150 coarse ones,
// the see-through run is 600 to 900, the shadow's 900 to 1050, and the copies begin at 1050 and
// 1650.
InstanceBatch::Group& InstanceBatch::GroupOf(const ModelHandle& asset) {
  if (const auto found = groups_.find(asset->id()); found != groups_.end()) return found->second;
  const Mesh& mesh = MeshOf(*asset);
  std::vector<uint32_t> indices = mesh.indices;
  const std::vector<uint32_t> coarse = CoarseIndices(mesh, asset->is_person() ? kPersonShadowCell : kCoarseCell);
  std::ranges::copy(coarse, std::back_inserter(indices));
  const std::span opaque = std::span(mesh.indices).first(mesh.opaque_index_count);
  // At least one, so that a model without bones still gets an eye for each instance.
  const size_t bone_count = std::max<size_t>(asset->bones().size(), 1);
  // Each pass's own copy of its triangles follows, to hold those that face its eye.
  const auto facing_of = [&](std::span<const uint32_t> triangles, IndexRange all) {
    Facing facing{.all = all, .indices = {triangles.begin(), triangles.end()}, .sent_begin = indices.size()};
    indices.insert(indices.end(), triangles.begin(), triangles.end());
    // What the buffer will hold at first, for ChooseFacing to compare with.
    facing.sent = facing.indices;
    for (size_t i = 0; i < triangles.size(); i += 3) {
      const Vertex &a = mesh.vertices[triangles[i]], &b = mesh.vertices[triangles[i + 1]],
                   &c = mesh.vertices[triangles[i + 2]];
      const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
      const float length = glm::length(normal);
      // Corners that morph or belong to a liquid are not bound to the plane computed here, so such
      // a face is kept whatever the eye.
      const bool moves = std::ranges::any_of(std::array{&a, &b, &c}, [](const Vertex* corner) {
        return corner->morph != Vec3(0) || (corner->flags & kVertexLiquid) != 0;
      });
      const Vec3 unit = length > 0 ? normal / length : Vec3(0);
      // The unit normal, and the plane's distance from the origin along it: a face pointing up at
      // height 2 is (0, 1, 0, 2). The face goes by the bone of its first corner.
      facing.faces.push_back({.plane = Vec4(unit, glm::dot(unit, a.position)),
                              .bone = std::min<uint8_t>(a.bone, bone_count - 1),
                              .always = moves || length == 0});
    }
    return facing;
  };
  // Both calls append to `indices`, so they have to come before the GpuMesh is made from it.
  Facing opaque_facing = facing_of(opaque, {0, mesh.opaque_index_count});
  Facing shadow_facing = facing_of(coarse, {mesh.indices.size(), mesh.indices.size() + coarse.size()});
  Group group{.asset = asset,
              .mesh = GpuMesh(mesh.vertices, indices),
              .see_through = {mesh.opaque_index_count, mesh.indices.size()},
              .bone_count = bone_count,
              .opaque = std::move(opaque_facing),
              .shadow = std::move(shadow_facing)};
  return groups_.emplace(asset->id(), std::move(group)).first->second;
}

Vec4 InstanceBatch::StorePose(const Instance& instance) {
  const size_t texels = std::max<size_t>(instance.pose.size(), 1) * kTexelsPerBone;
  const size_t left_in_row = kPoseTextureWidth - pose_texels_.size() % kPoseTextureWidth;
  // Skips to the next row when the pose does not fit: a pose of 40 bones needs 120 texels, so with
  // 1000 in the row it starts at 1024.
  if (left_in_row < texels) pose_texels_.resize(pose_texels_.size() + left_in_row);

  const size_t start = pose_texels_.size();
  const auto store = [this](const Mat4& matrix) {
    // glm stores columns, so the transpose turns rows into columns that can be copied. The fourth
    // row is dropped, as it is (0, 0, 0, 1) in an affine matrix.
    const Mat4 rows = glm::transpose(matrix);
    pose_texels_.insert(pose_texels_.end(), {rows[0], rows[1], rows[2]});
  };
  // At rest every bone reads the same matrix.
  if (instance.pose.empty()) store(instance.matrix);
  for (const Mat4& bone : instance.pose) store(instance.matrix * bone);
  // Column and row of the first texel, the step from bone to bone, and whether there is liquid.
  // Start 2058 becomes column 10 of row 2.
  return Vec4(start % kPoseTextureWidth, start / kPoseTextureWidth, instance.pose.empty() ? 0 : kTexelsPerBone,
              instance.liquid_level > 0);
}

void InstanceBatch::Add(const ModelHandle& asset, const Instance& instance) {
  Group& group = GroupOf(asset);
  // Tested before a record is added, so a group enters the list once between two calls of Clear.
  if (std::ranges::all_of(group.records, &std::vector<Record>::empty)) in_use_.push_back(&group);
  // An opaque copy in the same place changes nothing on screen, but a faded one would blend twice,
  // so only opaque instances at rest are compared.
  if (instance.pose.empty() && instance.tint.w >= 1 && Repeats(group, instance)) return;
  const Mesh& mesh = MeshOf(*asset);
  const float liquid_height =
      std::lerp(mesh.liquid_bottom, mesh.liquid_top, std::clamp(instance.liquid_level, 0.0f, 1.0f));
  // The order decides: a faded instance is kFaded whatever its shadow settings, and one that casts
  // no shadow is kPlain even if it is marked as shadow only.
  const Role role = instance.tint.w < 1      ? kFaded
                    : !instance.casts_shadow ? kPlain
                    : instance.shadow_only   ? kShadowOnly
                                             : kCaster;
  group.records[role].push_back({StorePose(instance), Vec2(instance.blend_weight, liquid_height), instance.tint,
                                 instance.liquid_front, instance.liquid_surface});
  // Eyes are noted just for the roles that the pass draws. Faded instances need none, since they
  // are drawn with all their opaque triangles.
  if (eye_ && (role == kCaster || role == kPlain)) AddEyes(group, group.opaque, instance, *eye_);
  if (shadow_eye_ && (role == kCaster || role == kShadowOnly)) {
    // A fourth component of 0 makes this a direction, on which the model's position has no effect.
    AddEyes(group, group.shadow, instance, Vec4(*shadow_eye_, 0));
  }
}

bool InstanceBatch::Repeats(Group& group, const Instance& instance) {
  // The hash only narrows the search; the comparison below decides. Poses are not compared,
  // because Add asks only about instances without one.
  const size_t place = std::hash<std::string_view>()(
      {reinterpret_cast<const char*>(&instance.matrix), sizeof instance.matrix});
  const auto [first, last] = group.still.equal_range(place);
  const bool repeats = std::any_of(first, last, [&](const auto& entry) {
    const Instance& other = entry.second;
    return other.matrix == instance.matrix && other.tint == instance.tint &&
           other.blend_weight == instance.blend_weight && other.liquid_level == instance.liquid_level &&
           other.liquid_front == instance.liquid_front && other.liquid_surface == instance.liquid_surface &&
           other.casts_shadow == instance.casts_shadow && other.shadow_only == instance.shadow_only;
  });
  if (!repeats) group.still.emplace(place, instance);
  return repeats;
}

// Appends one eye per bone, so an instance's eyes form a run of `bone_count`. Bringing the eye
// into the bone's space takes one inverse per bone and lets the faces' planes stay as they were
// stored.
void InstanceBatch::AddEyes(const Group& group, Facing& facing, const Instance& instance, Vec4 eye) const {
  if (facing.sees_all) return;
  const size_t first = facing.eyes.size();
  for (size_t bone = 0; bone < group.bone_count; ++bone) {
    // At rest every bone has the model's own matrix.
    if (instance.pose.empty() && bone > 0) {
      const Vec4 same = facing.eyes[first];
      facing.eyes.push_back(same);
      continue;
    }
    const Mat4 matrix =
        instance.pose.empty() || bone >= instance.pose.size() ? instance.matrix : instance.matrix * instance.pose[bone];
    const float determinant = glm::determinant(glm::mat3(matrix));
    if (!std::isfinite(determinant)) {
      // The run of eyes may be left unfinished here, so ChooseFacing has to look at this flag
      // before it reads them.
      facing.sees_all = true;
      return;
    }
    // A bone flattened to nothing, as a hidden one is, shows no face. A mirroring pose turns the faces inside out, and
    // the device culls the other side of them.
    facing.eyes.push_back(
        std::abs(determinant) <= kFlattest ? Vec4(0) : glm::inverse(matrix) * eye * (determinant < 0 ? -1.f : 1.f));
  }
}

// Picks one list of triangles for all of the group's instances in a pass: a face is left out only
// if no instance shows it to the eye. Without an eye or any noted instance, the whole run is drawn
// and the copy in the buffer stays as it is.
void InstanceBatch::ChooseFacing(Group& group, Facing& facing, bool has_eye) const {
  const size_t showings = facing.eyes.size() / group.bone_count;
  if (!has_eye || facing.sees_all || showings == 0) {
    facing.drawn = facing.all;
    return;
  }
  // A plane's side is the same from all its points: the device culls a face just when the eye is behind it.
  const auto faces_eye = [](const Face& face, Vec4 eye) {
    // For the plane (0, 1, 0, 2) and an eye at (0, 5, 0, 1) this is 5 - 2 = 3, in front. For a
    // direction, `eye.w` is 0 and the plane's distance drops out.
    const float side = glm::dot(Vec3(face.plane), Vec3(eye)) - face.plane.w * eye.w;
    // The comparison must stay strict: the zero eye of a flattened bone gives 0 > 0, and so hides
    // its faces.
    return side > -kEdgeOn * glm::length(Vec3(eye));
  };
  std::vector<uint32_t> sent;
  sent.reserve(facing.indices.size());
  for (size_t i = 0; i < facing.faces.size(); ++i) {
    const Face& face = facing.faces[i];
    bool seen = face.always;
    for (size_t showing = 0; !seen && showing < showings; ++showing) {
      seen = faces_eye(face, facing.eyes[showing * group.bone_count + face.bone]);
    }
    if (seen) sent.insert(sent.end(), &facing.indices[3 * i], &facing.indices[3 * i] + 3);
  }
  // An unchanged choice, as with a still camera and still models, costs no write. The list is
  // never longer than `indices`, so it fits the space set aside for it.
  if (sent != facing.sent) {
    group.mesh.WriteIndices(facing.sent_begin, sent);
    facing.sent = std::move(sent);
  }
  facing.drawn = {facing.sent_begin, facing.sent_begin + facing.sent.size()};
}

void InstanceBatch::Upload() {
  if (in_use_.empty()) return;
  records_.clear();
  for (Group* group : in_use_) {
    ChooseFacing(*group, group->opaque, eye_.has_value());
    ChooseFacing(*group, group->shadow, shadow_eye_.has_value());
    // Records of role r lie from starts[r] up to starts[r + 1]. In the first group, 2, 3, 0 and 1
    // records give 0, 2, 5, 5, 6.
    group->starts[0] = records_.size();
    for (int role = 0; role < kRoleCount; ++role) {
      records_.insert(records_.end(), group->records[role].begin(), group->records[role].end());
      group->starts[role + 1] = records_.size();
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  glBufferData(GL_ARRAY_BUFFER, records_.size() * sizeof(Record), records_.data(), GL_STREAM_DRAW);

  const size_t rows = (pose_texels_.size() + kPoseTextureWidth - 1) / kPoseTextureWidth;
  // The texture is read in whole rows, so the last one is filled up: 1500 texels become 2 rows, or
  // 2048.
  pose_texels_.resize(rows * kPoseTextureWidth);
  glActiveTexture(GL_TEXTURE0 + kPoseTextureUnit);
  glBindTexture(GL_TEXTURE_2D, poses_.id());
  // Texels are parts of matrices and must not be blended with their neighbours.
  gl::SetSampling(GL_NEAREST, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kPoseTextureWidth, rows, 0, GL_RGBA, GL_FLOAT, pose_texels_.data());
  glActiveTexture(GL_TEXTURE0);
}

// Draws the roles from `first` to `last` inclusive, whose records lie side by side.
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
    // OpenGL ES 3.0 has no first instance for a draw, so the pointers themselves start at the
    // first record. They are set anew for each draw because that start differs between roles.
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Record),
                          reinterpret_cast<void*>(group.starts[first] * sizeof(Record) + offset));
    glVertexAttribDivisor(location++, 1);
  };
  // Locations count up from kFirstInstanceAttribute, so the order of these calls has to match the
  // shader's inputs.
  attribute(4, offsetof(Record, pose));
  attribute(2, offsetof(Record, blend_and_liquid_height));
  attribute(4, offsetof(Record, tint));
  attribute(4, offsetof(Record, liquid_front));
  attribute(4, offsetof(Record, liquid_surface));
  group.mesh.Draw(range, count, stats);
}

void InstanceBatch::DrawShadows(FrameStats& stats) const {
  for (const Group* group : in_use_) Draw(*group, group->shadow.drawn, kShadowOnly, kCaster, stats);
}

void InstanceBatch::DrawOpaque(FrameStats& stats) const {
  for (const Group* group : in_use_) Draw(*group, group->opaque.drawn, kCaster, kPlain, stats);
}

void InstanceBatch::DrawSeeThrough(FrameStats& stats) const {
  for (const Group* group : in_use_) {
    // A faded model goes into the depth buffer first, so that its inside does not show through it.
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    Draw(*group, group->opaque.all, kFaded, kFaded, stats);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Passes the depth test against the same surface just written, because BeginOpaque set it to
    // less or equal.
    Draw(*group, group->opaque.all, kFaded, kFaded, stats);
    // The model's see-through triangles, for every role except kShadowOnly.
    Draw(*group, group->see_through, kCaster, kFaded, stats);
  }
}

}  // namespace bedside
