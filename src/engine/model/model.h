/// The component that shows a model at its object.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/model/model_asset.h"

namespace bedside {

class Animator;

/// Posed by the `Animator` on the same object, if there is one. Bones are matrices, not objects.
class Model : public Component {
 public:
  Model() = default;
  explicit Model(std::string_view name) { SetModel(name); }
  explicit Model(ModelHandle asset) { SetModel(std::move(asset)); }

  Color tint{1, 1, 1, 1};                             ///< Alpha below 1 fades the whole model.
  float blend_weight = 0;                             ///< 0 to 1: how far shapes have gone towards their `morph`.
  float liquid_level = 1;                             ///< 0 (empty) to 1 (full).
  std::optional<Color> liquid_front, liquid_surface;  ///< In place of the liquid's own colour.
  bool is_static = false;  ///< A promise that it does not move or change while enabled, so it may be merged.
  bool casts_shadow = true;
  std::optional<float> contact_shadow;  ///< Radius, in place of the asset's.

  /// The animator goes on undisturbed. Bones go back to being shown or hidden as the new model has them.
  void SetModel(ModelHandle asset);
  void SetModel(std::string_view name) { SetModel(FindModel(name)); }
  const ModelHandle& asset() const { return asset_; }

  /// Hiding a bone hides its children too. Throws if the model has no such bone.
  void ShowBone(std::string_view bone, bool shown);
  bool IsBoneShown(std::string_view bone) const { return (hidden_bones_ >> RequireBone(bone) & 1u) == 0; }

  /// Draws this model on a bone of `host`, with its object's local pose as the offset from the bone's pivot: a broom
  /// in a hand, a hat on a head. It costs nothing while it is not drawn, as the object itself stays where it is.
  void FollowBone(Model* host, std::string_view bone);

  /// Every enabled model of the application, in no particular order. Some may have no asset.
  static std::span<Model* const> Enabled();
  /// Model space to world space.
  Mat4 DrawMatrix() const;
  /// One matrix for each bone, from the rest pose to the present one, in model space; a hidden bone's has scale 0.
  /// Empty when the model is at rest with nothing hidden. Computed by the call, and valid until the next.
  std::span<const Mat4> Pose() const;
  /// From the bone's own space (origin at its pivot) to model space. Identity for an unknown bone.
  Mat4 BoneMatrix(std::string_view bone) const;
  float ContactShadowRadius() const { return contact_shadow.value_or(asset_ ? asset_->contact_shadow() : 0); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int RequireBone(std::string_view bone) const;
  /// What a bone adds to the motion of its parent.
  Mat4 OwnMotion(int index, const Animator* animator) const;

  ModelHandle asset_;
  uint32_t hidden_bones_ = 0;
  Ref<Model> host_;
  std::string host_bone_;
  size_t enabled_index_ = 0;
  mutable std::vector<Mat4> pose_;
};

/// Keeps its object, a child of the model's object, on a bone. It poses the model every frame, drawn or not: for a
/// mere prop, `Model::FollowBone` is cheaper.
class BoneSocket : public Component {
 public:
  BoneSocket(Model* model, std::string_view bone) : model_(model), bone_(bone) {}

  void OnLateFrame() override;

 private:
  Ref<Model> model_;
  std::string bone_;
};

}  // namespace bedside
