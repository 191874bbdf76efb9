/// A box that cuts a hole in the navigation mesh while it is enabled: a closed door, a bed, a parked stretcher.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/navigation/footprint.h"

namespace bedside {

class NavMesh;

/// `SetEnabled` switches the carving, at once. The hole follows the object's pose and scale a few times a second.
class NavObstacle final : public Component {
 public:
  /// `size` is (x, z); both are in the object's own space.
  explicit NavObstacle(Vec2 size, Vec2 center = Vec2(0)) : size_(size), center_(center) {}

  Footprint WorldFootprint() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

 private:
  friend class Navigation;

  struct Hole {
    int id;
    Footprint footprint;
  };

  /// False while the last carving is too recent.
  bool CarveIfDue(NavMesh& mesh);
  void ForgetHole();

  Vec2 size_, center_;
  std::optional<Hole> hole_;
  double next_carving_ = 0;
  bool queued_ = false;
};

}  // namespace bedside
