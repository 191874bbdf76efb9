/// The scene's navigation mesh, and the system that keeps it carved and moves the agents over it.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/per_app.h"
#include "engine/navigation/nav_mesh.h"

namespace bedside {

class NavAgent;
class NavObstacle;

class Navigation final : public System {
 public:
  /// Gives the scene its mesh, which lasts until the scene is unloaded. Until then agents walk in straight lines.
  static void Bake(NavLayout layout);
  /// With every obstacle that is enabled at this moment carved out.
  static NavMesh& Mesh();
  /// Every agent that is enabled.
  static std::span<NavAgent* const> Agents() { return PerApp<Navigation>().agents_; }

  void OnFrame() override;
  void OnSceneUnloaded() override { Bake({}); }

 private:
  friend class NavAgent;
  friend class NavObstacle;

  void CarveDueObstacles();
  void TellAgentsOfChanges();

  std::unique_ptr<NavMesh> mesh_ = std::make_unique<NavMesh>();
  std::vector<NavObstacle*> obstacles_, changed_obstacles_;
  std::vector<NavAgent*> agents_;
  size_t next_to_tell_ = 0;
};

}  // namespace bedside
