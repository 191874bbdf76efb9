/// A thing in the scene: a name, a transform in a hierarchy, and components. A bare one serves as a spot.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bedside {

class Object final : public Tracked {
 public:
  /// The scene owns the new object, which is active and sits at its parent's origin.
  static Object& Create(std::string name, Object* parent = nullptr);
  Object& AddChild(std::string name, Vec3 local_position = Vec3(0), float yaw = 0);

  /// Disables and destroys the object with all under it. References read as absent at once; the memory stays valid
  /// until the frame ends.
  void Destroy();
  /// Makes this a root that outlives the scene.
  void KeepAcrossScenes();

  std::string name;
  std::string tag;
  int layer = 0;  ///< 0 to 31.

  bool HasTag(std::string_view wanted) const { return tag == wanted; }
  /// "Ward/Bed/Pillow", for messages.
  std::string Path() const;

  void SetActive(bool active);
  bool IsActiveSelf() const { return active_self_; }
  /// Active, and so is everything above it.
  bool IsActive() const { return active_; }

  // Hierarchy.
  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  /// The first object of that name at any depth below this one.
  Object* FindChild(std::string_view child_name) const;
  bool IsUnder(const Object& ancestor) const;
  /// Makes this the last child of `parent`, or a root when that is null.
  void SetParent(Object* parent, bool keep_world_pose = true);
  void SetSiblingIndex(size_t index);

  // The pose in the parent's space.
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalScale() const { return local_.scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // The pose in the world. Scales multiply axis by axis; nothing is ever skewed.
  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 WorldScale() const { return WorldPose().scale; }
  Mat4 WorldMatrix() const { return Compose(Position(), Rotation(), WorldScale()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  /// Takes the position and rotation of `spot`.
  void PlaceAt(const Object& spot);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// Differs from its last reading whenever the world pose may have changed.
  uint32_t PoseVersion() const { return WorldPose(), pose_version_; }

  // Components, in the order they were added. T may be a class or an interface.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component, Component::HooksOf<T>());
    return *component;
  }

  template <class T>
  T* Get() const {
    // Components are only ever added, so what a look found stays the answer until the next one comes.
    const std::type_info* const type = &typeid(T);
    for (const auto& [known, found] : found_) {
      if (known == type) return static_cast<T*>(found);
    }
    T* found = nullptr;
    for (const auto& component : components_) {
      if ((found = dynamic_cast<T*>(component.get()))) break;
    }
    found_.emplace_back(type, const_cast<void*>(static_cast<const void*>(found)));
    return found;
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
  }

  /// Looks at this object first.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  /// Looks at this object first, then at all below it, inactive ones too.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }

  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all = GetAll<T>();
    for (const Object* child : children_) {
      for (T* found : child->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// Those of the components that have trigger hooks of their own, in the same order.
  const std::vector<Component*>& TriggerListeners() const { return trigger_listeners_; }

 private:
  friend class World;

  struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };

  Object() = default;
  void Attach(Component* component, uint8_t hooks);
  const Pose& WorldPose() const {
    if (stale_) UpdateWorldPose();
    return world_;
  }
  void UpdateWorldPose() const;
  void MarkStale();
  std::vector<Object*>& Siblings();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void CollectTree(std::vector<Object*>& tree);

  Pose local_;
  mutable Pose world_;
  mutable bool stale_ = true;
  mutable uint32_t pose_version_ = 0;
  bool active_self_ = true, active_ = true, dying_ = false, kept_across_scenes_ = false, transform_watched_ = false;
  uint64_t serial_ = 0;
  size_t storage_index_ = 0;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Component*> trigger_listeners_;
  /// What `Get` has found of each type it was asked for, none included. Cleared when a component is added.
  mutable std::vector<std::pair<const std::type_info*, void*>> found_;
};

inline float Distance(const Object& a, const Object& b) { return Distance(a.Position(), b.Position()); }

/// While one of these exists, new components wait. When the outermost ends they are created and enabled, object by
/// object in the order the objects were made. A scene is built inside one; so is a prefab made during play.
class Wiring {
 public:
  Wiring();
  ~Wiring();
  Wiring(const Wiring&) = delete;
};

enum class Search { ActiveOnly, IncludeInactive };

/// Visits components in hierarchy order until `visit` answers false. It must not change the hierarchy.
void ForEachComponent(Search search, const std::function<bool(Component&)>& visit);
const std::vector<Object*>& RootObjects();
size_t ObjectCount();

/// Searches the whole scene: do it once, not every frame.
template <class T>
T* Find(Search search = Search::ActiveOnly) {
  T* found = nullptr;
  ForEachComponent(search, [&](Component& component) { return !(found = dynamic_cast<T*>(&component)); });
  return found;
}

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
  std::vector<T*> all;
  ForEachComponent(search, [&](Component& component) {
    if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
    return true;
  });
  return all;
}

}  // namespace bedside
