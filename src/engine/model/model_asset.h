/// Models as content: a skeleton and a mesh under a name, shared by everything that shows them.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/mesh.h"

namespace bedside {

inline constexpr int kMaxBones = 24;

/// A bone turns and scales about its pivot. Bone 0 is "root"; parents come before their children.
struct Bone {
  std::string name;
  int parent = -1;
  Vec3 pivot{0};            ///< Model space, rest pose.
  bool hidden = false;      ///< Until `Model::ShowBone` shows it.
  Quat tilt = kNoRotation;  ///< Of its own space, for what is mounted on it.

  /// From its own space to model space, at rest.
  Mat4 Frame() const { return Compose(pivot, tilt, Vec3(1)); }
};

class ModelAsset {
 public:
  ModelAsset(std::string name, std::vector<Bone> bones, std::function<Mesh()> build, float contact_shadow = 0);

  const std::string& name() const { return name_; }
  /// Unique for the life of the process, unlike the address: the key for what a renderer has uploaded.
  uint64_t id() const { return id_; }
  const std::vector<Bone>& bones() const { return bones_; }
  /// -1 if there is no such bone.
  int FindBone(std::string_view name) const;
  /// Whether it is a person, who has a face for the features to sit on, and is seen small and on the move.
  bool is_person() const;
  /// Radius of the soft blob under the model; 0 for none.
  float contact_shadow() const { return contact_shadow_; }
  /// Built at the first call, so a run without a window never pays for it.
  const Mesh& mesh() const;
  /// What is drawn: the same model with its round parts in fewer sides, as many as the screen can show at the
  /// camera's distance; a person's, seen small and on the move, within a pixel. The game's rules measure `mesh`, so
  /// the picture never moves them.
  const Mesh& drawn_mesh() const;

 private:
  std::string name_;
  uint64_t id_;
  std::vector<Bone> bones_;
  std::function<Mesh()> build_;
  float contact_shadow_;
  mutable std::once_flag built_, drawn_built_;
  mutable Mesh mesh_, drawn_mesh_;
};

using ModelHandle = std::shared_ptr<const ModelAsset>;

/// A model from content/models. Throws if there is none of that name.
ModelHandle FindModel(std::string_view name);
bool HasModel(std::string_view name);
/// Sorted, without the parts whose names start with "_". `folder` keeps those whose file's path under content/models
/// starts with it, such as "items".
std::vector<std::string> ModelNames(std::string_view folder = "");
/// A colour of the palette, or "#RRGGBB". Throws if it is neither.
Color PaletteColor(std::string_view name);

/// A model that code builds, such as a room's walls. `build` runs when the model is first drawn, if ever.
ModelHandle MakeModel(std::string name, std::function<Mesh()> build);

}  // namespace bedside
