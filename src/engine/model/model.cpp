/// Turns an animator's bone poses into matrices, when somebody asks for them.
#include "engine/model/model.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/per_app.h"

namespace bedside {
namespace {

// Keeps the list of enabled models and works out where models and their bones are. An animator's
// pose and the hidden bits are combined bone by bone in OwnMotion; Pose does so for the whole
// skeleton, BoneMatrix for one bone and its ancestors. DrawMatrix builds on BoneMatrix to place a
// model on its host.
struct EnabledModels {
  std::vector<Model*> list;
};

}  // namespace

void Model::SetModel(ModelHandle asset) {
  asset_ = std::move(asset);
  hidden_bones_ = 0;
  for (size_t i = 0; asset_ && i < asset_->bones().size(); ++i) hidden_bones_ |= asset_->bones()[i].hidden << i;
}

int Model::RequireBone(std::string_view bone) const {
  const int index = asset_ ? asset_->FindBone(bone) : -1;
  if (index < 0) throw std::invalid_argument(object().Path() + " has no bone " + std::string(bone));
  return index;
}

void Model::ShowBone(std::string_view bone, bool shown) {
  const uint32_t bit = 1u << RequireBone(bone);
  hidden_bones_ = shown ? hidden_bones_ & ~bit : hidden_bones_ | bit;
}

void Model::FollowBone(Model* host, std::string_view bone) {
  // Throws before anything is assigned, so a wrong name leaves the model following what it
  // followed.
  if (host) host->RequireBone(bone);
  host_ = host;
  host_bone_ = bone;
}

std::span<Model* const> Model::Enabled() { return PerApp<EnabledModels>().list; }

Mat4 Model::DrawMatrix() const {
  if (!host_) return object().WorldMatrix();
  // The host may itself follow a bone, so this recurses up the chain; a ring of hosts would never
  // end.
  return host_->DrawMatrix() * host_->BoneMatrix(host_bone_) *
         Compose(object().LocalPosition(), object().LocalRotation(), object().LocalScale());
}

Mat4 Model::OwnMotion(int index, const Animator* animator) const {
  const Bone& bone = asset_->bones()[index];
  BonePose pose = animator ? animator->Sample(bone.name) : BonePose();
  if (hidden_bones_ >> index & 1) pose.scale = Vec3(0);
  const Quat turn = Euler(pose.rot);
  // The offset keeps the pivot in place: with the pivot at height 1 and scale 0.5 it is 0.5, so
  // height 1 stays at 1 and height 0 rises to 0.5.
  return Compose(bone.pivot + pose.move - turn * (pose.scale * bone.pivot), turn, pose.scale);
}

std::span<const Mat4> Model::Pose() const {
  const Animator* animator = object().Get<Animator>();
  if (!asset_ || (!animator && !hidden_bones_)) return {};
  pose_.clear();
  for (const Bone& bone : asset_->bones()) {
    const Mat4 motion = OwnMotion(static_cast<int>(pose_.size()), animator);
    // Parents precede their children, so the parent's matrix is already in the list.
    pose_.push_back(bone.parent < 0 ? motion : pose_[bone.parent] * motion);
  }
  return pose_;
}

Mat4 Model::BoneMatrix(std::string_view bone) const {
  int index = asset_ ? asset_->FindBone(bone) : -1;
  if (index < 0) return Mat4(1);
  const Animator* animator = object().Get<Animator>();
  Mat4 matrix = asset_->bones()[index].Frame();
  for (; index >= 0; index = asset_->bones()[index].parent) matrix = OwnMotion(index, animator) * matrix;
  return matrix;
}

void Model::OnEnable() {
  auto& list = PerApp<EnabledModels>().list;
  enabled_index_ = list.size();
  list.push_back(this);
}

void Model::OnDisable() {
  auto& list = PerApp<EnabledModels>().list;
  // Fills the gap with the last model and corrects its index, which avoids a search but changes
  // the order. It also holds when this model is the last.
  list[enabled_index_] = list.back();
  list[enabled_index_]->enabled_index_ = enabled_index_;
  list.pop_back();
}

void BoneSocket::OnLateFrame() {
  if (!model_) return;
  const glm::mat4x3 matrix(model_->BoneMatrix(bone_));
  object().SetLocalPosition(matrix[3]);
  object().SetLocalRotation(LookRotation(matrix[2], matrix[1]));
  object().SetLocalScale({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

}  // namespace bedside
