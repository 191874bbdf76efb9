/// Keeps an obstacle's hole where the obstacle is.
#include "engine/navigation/nav_obstacle.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/navigation/navigation.h"

namespace bedside {
namespace {

/// Carving rebuilds part of the mesh, which a moving or popping object should not ask for in every frame.
constexpr double kSecondsBetweenCarvings = 0.25;
/// Smaller moves are not followed, and smaller objects cut no hole.
constexpr float kTolerance = 0.05f;

}  // namespace

Footprint NavObstacle::WorldFootprint() const {
  const Vec3 forward = object().Forward();
  return {Ground(object().TransformPoint({center_.x, 0, center_.y})), size_ * Ground(object().WorldScale()),
          glm::degrees(std::atan2(forward.x, forward.z))};
}

void NavObstacle::OnEnable() {
  PerApp<Navigation>().obstacles_.push_back(this);
  ForgetHole();
}

void NavObstacle::OnDisable() {
  Navigation& navigation = PerApp<Navigation>();
  std::erase(navigation.obstacles_, this);
  if (std::exchange(queued_, false)) std::erase(navigation.changed_obstacles_, this);
  if (hole_) navigation.mesh_->Uncarve(hole_->id);
  hole_.reset();
}

void NavObstacle::OnTransformChanged() {
  if (IsActiveAndEnabled() && !std::exchange(queued_, true)) PerApp<Navigation>().changed_obstacles_.push_back(this);
}

void NavObstacle::ForgetHole() {
  hole_.reset();
  next_carving_ = 0;
  OnTransformChanged();
}

bool NavObstacle::CarveIfDue(NavMesh& mesh) {
  if (Time::RealtimeSinceStartup() < next_carving_) return false;
  queued_ = false;
  const Footprint footprint = WorldFootprint();
  if (hole_ && hole_->footprint.IsCloseTo(footprint, kTolerance)) return true;
  if (hole_) mesh.Uncarve(hole_->id);
  hole_.reset();
  if (glm::length(footprint.half_size) > kTolerance) hole_ = Hole{mesh.Carve(footprint), footprint};
  next_carving_ = Time::RealtimeSinceStartup() + kSecondsBetweenCarvings;
  return true;
}

}  // namespace bedside
