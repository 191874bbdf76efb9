/*
 * Renders one model into a square picture. Photograph turns the model, measures its visible
 * vertices to fit an orthographic view around them, draws the opaque and then the see-through
 * parts into a target kept for that size, and reads the pixels back. SwitchGuard puts back the GL
 * state that this drawing changes.
 */
#include "render/model_studio.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

namespace bedside {
namespace {

constexpr float kFill = 0.88f;
constexpr float kTurn = 205;
constexpr float kPitch = 25;
constexpr float kFlatPitch = 58;  // For a thing that lies flat, such as a bill.
constexpr float kFlatness = 0.4f;

/// Puts back the switches that drawing an icon changes.
class SwitchGuard {
 public:
  // Has to be made before the first GL call that changes these, or it would restore the icon's
  // state. The depth mask is not a switch that glIsEnabled knows, so it is asked for separately.
  SwitchGuard() {
    for (size_t i = 0; i < kSwitches.size(); ++i) was_on_[i] = glIsEnabled(kSwitches[i]);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &wrote_depth_);
  }
  ~SwitchGuard() {
    for (size_t i = 0; i < kSwitches.size(); ++i) (was_on_[i] ? glEnable : glDisable)(kSwitches[i]);
    glDepthMask(wrote_depth_);
  }

 private:
  static constexpr std::array<GLenum, 4> kSwitches = {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST};
  std::array<bool, kSwitches.size()> was_on_;
  GLboolean wrote_depth_;
};

/// The rest pose, without the bones that start hidden.
std::vector<Mat4> StartingPose(const ModelAsset& asset) {
  std::vector<Mat4> pose;
  for (const Bone& bone : asset.bones()) {
    // Parents must come before their children in bones(), as a child copies its parent's finished
    // entry. Hiding passes down that way: if bone 1 is hidden and bone 2 hangs from it, both get
    // the zero matrix, which shrinks their vertices to a point.
    pose.push_back(bone.hidden ? Mat4(0) : bone.parent < 0 ? Mat4(1) : pose[bone.parent]);
  }
  return pose;
}

}  // namespace

Picture ModelStudio::Photograph(const ModelHandle& asset, int size) {
  // An icon shows a thing many times its size in the world, where its full roundness shows.
  const Mesh& mesh = asset->mesh();
  const Vec3 extent = mesh.max - mesh.min;
  // Flat means lower than 0.4 of the shorter side: 0.1 high on a base of 0.3 by 0.6 counts, as 0.1
  // is less than 0.12.
  const bool lies_flat = extent.y < kFlatness * std::min(extent.x, extent.z);
  const Mat4 turn = glm::mat4_cast(Euler(lies_flat ? -kFlatPitch : -kPitch, 0, 0) * Yaw(kTurn));
  const std::vector<Mat4> pose = StartingPose(*asset);

  // Starts inside out, so that the first visible vertex sets both corners.
  Vec3 low(std::numeric_limits<float>::max()), high = -low;
  for (const Vertex& vertex : mesh.vertices) {
    // Hidden parts are not drawn, so counting them would leave the model small or off centre.
    if (vertex.bone < pose.size() && pose[vertex.bone] == Mat4(0)) continue;
    const Vec3 point(turn * Vec4(vertex.position, 1));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Vec3 centre = (low + high) / 2.f;
  // The larger side decides: a model 1.76 wide gives 1.76 / 2 / 0.88 = 1, a view 2 wide of which
  // it fills 88%.
  const float half = std::max(high.x - low.x, high.y - low.y) / 2 / kFill;
  // The spare unit at either end of the depth range keeps the nearest and farthest points off the
  // clipping planes.
  const MeshPass pass{.view_projection = glm::orthoLH_NO(centre.x - half, centre.x + half, centre.y - half,
                                                         centre.y + half, low.z - 1, high.z + 1),
                      .towards_sun = glm::normalize(Vec3(-0.4f, 0.6f, -0.7f))};

  const gl::TargetGuard target_guard;
  const SwitchGuard switch_guard;
  // Made only at the first request for a size, and without samples, as Read requires.
  const RenderTarget& target = targets_.try_emplace(size, size, size, 0).first->second;
  target.Bind();
  gl::BeginOpaque(0, 0, 0, 0);
  batch_.Clear();
  batch_.Add(asset, {.matrix = turn, .pose = pose});
  batch_.Upload();
  FrameStats not_a_frame;
  shaders_.Use(Geometry::Instanced, pass);
  batch_.DrawOpaque(not_a_frame);
  // Blending needs the opaque colours behind it to be there already.
  gl::BeginSeeThrough();
  batch_.DrawSeeThrough(not_a_frame);
  return target.Read();
}

}  // namespace bedside
