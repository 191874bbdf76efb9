/*
 * Cuts enabled obstacles out of the shared navigation mesh, tests each spot for a path from the
 * doctor and for an upright stance, then restores the mesh.
 */
#include "world/floor/reachability.h"

#include <fmt/format.h>

#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "world/floor/floor.h"

namespace bedside {

void CheckReachability(Floor& floor) {
  // Agents step this far off the mesh without trouble, as onto a seat's start point.
  constexpr float kTolerance = 0.3f;
  constexpr float kLevel = 1e-3f;
  const auto doctor = std::ranges::find(floor.Fixtures(), "doctor", &Fixture::prefab);
  floor.Require(doctor != floor.Fixtures().end(), floor.File(), "a floor needs a doctor");
  // Should Require come back after a failure, the end iterator must not be dereferenced below.
  if (doctor == floor.Fixtures().end()) return;

  NavMesh& mesh = Navigation::Mesh();
  std::vector<int> holes;
  for (const NavObstacle* obstacle : floor.All<NavObstacle>()) {
    // An obstacle with the passing tag leaves no hole, so paths may run through it.
    if (obstacle->IsEnabled() && !obstacle->object().HasTag(Floor::kPassingTag)) {
      holes.push_back(mesh.Carve(obstacle->WorldFootprint()));
    }
  }
  for (const auto& [fixture, spot] : floor.Spots()) {
    const Vec3 at = spot->Position();
    const std::string name = fmt::format("{} at [{:.1f}, {:.1f}]", spot->Path(), at.x, at.z);
    floor.Require(mesh.CanReach(doctor->root.Position(), at, kTolerance), fixture->node, name + " cannot be reached");
    // Turning about the vertical leaves up unchanged, so any yaw passes, while a height of 0.002
    // fails.
    floor.Require(std::abs(at.y) < kLevel && Distance(spot->Rotation() * kUp, kUp) < kLevel, fixture->node,
                  name + " must stand upright on the floor");
  }
  for (const int hole : holes) mesh.Uncarve(hole);
}

}  // namespace bedside
