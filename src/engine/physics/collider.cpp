/// Keeps the trigger system told of a collider's shape and pose.
#include "engine/physics/collider.h"

#include "engine/physics/trigger_system.h"

namespace bedside {

// Only marks the collider as moved. The trigger system reads the new shape the next time it
// updates, so several changes in between cost one update.
void Collider::SetShape(const Shape& shape) {
  shape_ = shape;
  OnTransformChanged();
}

Volume Collider::WorldVolume(const Shape& shape) const {
  const Vec3 center = object().TransformPoint(shape.center);
  const Vec3 scale = glm::abs(object().WorldScale());
  const Quat rotation = object().Rotation() * shape.turn;
  if (shape.form == Shape::Form::Box) return Volume::Box(center, shape.size * scale / 2.f, rotation);
  // Round forms stay round under uneven scale by taking the widest axis: at scale (1, 2, 3) a
  // radius of 0.3 becomes 0.9, and a capsule's height doubles.
  const float widest = std::max(scale.x, scale.z);
  if (shape.form == Shape::Form::Sphere) return Volume::Sphere(center, shape.radius * std::max(widest, scale.y));
  return Volume::Capsule(center, shape.radius * widest, shape.size.y * scale.y, rotation);
}

void Collider::OnEnable() { slot_ = PerApp<TriggerSystem>().Add(*this); }

void Collider::OnDisable() { PerApp<TriggerSystem>().Remove(std::exchange(slot_, kNoSlot)); }

// Without a slot there is nothing to mark; enabling marks the collider anyway.
void Collider::OnTransformChanged() {
  if (slot_ != kNoSlot) PerApp<TriggerSystem>().MarkMoved(slot_);
}

std::vector<Collider*> OverlapVolume(const Volume& volume, LayerMask layers) {
  return PerApp<TriggerSystem>().Query(volume, layers);
}

}  // namespace bedside
