/*
 * Keeps the tree of objects, their active state and their poses. Changes to activity spread down
 * the tree first and run component hooks afterwards, through Sync. World poses are worked out
 * lazily: a change marks the object and all below it stale, and the next read recomputes from the
 * parent down. The World owns the objects, while parent and child links are plain pointers that
 * SetParent and Destroy keep in step.
 */
#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/per_app.h"
#include "engine/core/world.h"

namespace bedside {
namespace {

/// An axis that is scaled to nothing cannot be undone; it takes the fallback.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
  constexpr float kNoScale = 1e-6f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(scale[axis]) > kNoScale) fallback[axis] = value[axis] / scale[axis];
  }
  return fallback;
}

// False from the visitor ends the whole walk, not just this branch. Objects come before their
// children.
bool Visit(const std::vector<Object*>& objects, Search search, const std::function<bool(Component&)>& visit) {
  for (const Object* object : objects) {
    if (search == Search::ActiveOnly && !object->IsActive()) continue;
    for (const auto& component : object->Components()) {
      if (!visit(*component)) return false;
    }
    if (!Visit(object->Children(), search, visit)) return false;
  }
  return true;
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  Object& object = PerApp<World>().Adopt(std::unique_ptr<Object>(new Object()));
  object.name = std::move(name);
  object.parent_ = parent;
  object.active_ = !parent || parent->active_;
  object.Siblings().push_back(&object);
  if (parent && parent->dying_) object.Destroy();
  return object;
}

Object& Object::AddChild(std::string child_name, Vec3 local_position, float yaw) {
  Object& child = Create(std::move(child_name), this);
  child.local_.position = local_position;
  if (yaw != 0) child.local_.rotation = Yaw(yaw);
  return child;
}

void Object::Destroy() {
  if (dying_) return;
  std::vector<Object*> tree;
  CollectTree(tree);
  // Marked before any hook runs, so that a Destroy called from a hook on one of these objects
  // returns at once.
  for (Object* object : tree) object->dying_ = true;
  // Dying objects count as inactive, so running components get OnDisable here, ahead of OnDestroy
  // below.
  RefreshActive();
  for (Object* object : tree) {
    // By index with the size read anew, since OnDestroy may attach a component and move the
    // vector's storage.
    for (size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->Finish();
  }
  // Siblings() depends on parent_, so the object leaves the list before the link is cleared.
  std::erase(Siblings(), this);
  parent_ = nullptr;
  for (Object* object : tree) {
    for (const auto& component : object->components_) component->MarkDestroyed();
    object->MarkDestroyed();
    PerApp<World>().Bury(*object);
  }
}

void Object::CollectTree(std::vector<Object*>& tree) {
  if (dying_) return;
  tree.push_back(this);
  for (Object* child : children_) child->CollectTree(tree);
}

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  kept_across_scenes_ = true;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
  if (std::exchange(active_self_, active) != active) RefreshActive();
}

void Object::RefreshActive() {
  // Every flag is right before the first hook runs, whatever that hook then does to the hierarchy.
  std::vector<Component*> affected;
  SpreadActive(affected);
  // Sync looks at the state as it is now, so if an earlier hook has undone the change, the rest
  // have nothing to do.
  for (Component* component : affected) component->Sync();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  const bool active = active_self_ && !dying_ && (!parent_ || parent_->active_);
  // Children depend on this flag alone from above, so if it has not changed, nothing below needs a
  // visit.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) {
    // Routines stop here, before any component's OnDisable runs.
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (Object* child : children_) child->SpreadActive(affected);
}

void Object::Attach(Component* component, uint8_t hooks) {
  components_.emplace_back(component);
  found_.clear();
  component->object_ = this;
  component->hooks_ = hooks;
  transform_watched_ |= (hooks & Component::kWatchesTransform) != 0;
  if (hooks & Component::kHearsTriggers) trigger_listeners_.push_back(component);
  PerApp<World>().Introduce(*component);
}

// Depth first: a match below the first child is returned before the second child is looked at.
Object* Object::FindChild(std::string_view child_name) const {
  for (Object* child : children_) {
    if (child->name == child_name) return child;
    if (Object* deeper = child->FindChild(child_name)) return deeper;
  }
  return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

std::vector<Object*>& Object::Siblings() { return parent_ ? parent_->children_ : PerApp<World>().roots; }

void Object::SetParent(Object* parent, bool keep_world_pose) {
  // A dying parent cannot take children; the object goes to the roots instead.
  if (parent && parent->dying_) parent = nullptr;
  if (dying_ || parent == parent_) return;
  if (parent && (parent == this || parent->IsUnder(*this)))
    throw std::logic_error(Path() + " cannot hang under itself");

  // Taken before the link changes, as afterwards it would be worked out from the new parent.
  const Pose world = WorldPose();
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  if (keep_world_pose) {
    SetPosition(world.position);
    SetRotation(world.rotation);
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5. On an axis where the
    // parent's scale is nothing, the local scale stays as it was.
    local_.scale = parent ? Unscale(world.scale, parent->WorldScale(), local_.scale) : world.scale;
  }
  // The setters mark only when a local value changes, but a new parent alone can alter the world
  // pose.
  MarkStale();
  RefreshActive();
}

void Object::SetSiblingIndex(size_t index) {
  std::vector<Object*>& siblings = Siblings();
  // The index counts places after the removal, and one past the end means last. A destroyed object
  // is in no list, so it is not put back.
  if (std::erase(siblings, this) > 0) siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
}

void Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(local_.position, position) != position) MarkStale();
}

void Object::SetLocalRotation(Quat rotation) {
  if (std::exchange(local_.rotation, rotation) != rotation) MarkStale();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(local_.scale, scale) != scale) MarkStale();
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

void Object::PlaceAt(const Object& spot) {
  // A copy, because `spot` may hang under this object and would move with the first setter.
  const Pose pose = spot.WorldPose();
  SetPosition(pose.position);
  SetRotation(pose.rotation);
}

Vec3 Object::TransformPoint(Vec3 local) const {
  const Pose& pose = WorldPose();
  return pose.position + pose.rotation * (local * pose.scale);
}

// Undoes TransformPoint in reverse: position, rotation, then scale. With the parent at x = 10,
// unrotated and at scale 2, world x = 14 gives local 2.
Vec3 Object::InverseTransformPoint(Vec3 world) const {
  const Pose& pose = WorldPose();
  const Vec3 offset = glm::conjugate(pose.rotation) * (world - pose.position);
  return Unscale(offset, pose.scale, offset);
}

void Object::UpdateWorldPose() const {
  world_ = local_;
  if (parent_) {
    // These calls refresh the parent first if it is stale, and so on up to the root.
    world_ = {parent_->TransformPoint(local_.position), parent_->Rotation() * local_.rotation,
              parent_->WorldScale() * local_.scale};
  }
  stale_ = false;
  ++pose_version_;
}

void Object::MarkStale() {
  // Holds because reading a child's pose refreshes its ancestors too, so no fresh object sits
  // under a stale one. It also means that watchers hear of one change, then no more until the pose
  // is read.
  if (std::exchange(stale_, true)) return;  // Then so is everything below.
  if (transform_watched_) {
    for (const auto& component : components_) {
      if (component->hooks_ & Component::kWatchesTransform) component->OnTransformChanged();
    }
  }
  for (Object* child : children_) child->MarkStale();
}

Wiring::Wiring() { PerApp<World>().BeginWiring(); }
Wiring::~Wiring() { PerApp<World>().EndWiring(); }

void ForEachComponent(Search search, const std::function<bool(Component&)>& visit) {
  Visit(RootObjects(), search, visit);
}

const std::vector<Object*>& RootObjects() { return PerApp<World>().roots; }

size_t ObjectCount() { return PerApp<World>().Count(); }

}  // namespace bedside
