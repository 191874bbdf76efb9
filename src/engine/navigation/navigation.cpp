/// A frame of navigation: carve, re-plan a few, walk.
#include "engine/navigation/navigation.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"

namespace bedside {
namespace {

/// When a door opens on a full floor, the new paths are spread over a few frames.
constexpr int kReplansPerFrame = 6;

}  // namespace

void Navigation::Bake(NavLayout layout) {
  Navigation& self = PerApp<Navigation>();
  self.mesh_ = std::make_unique<NavMesh>(std::move(layout));
  for (NavObstacle* obstacle : self.obstacles_) obstacle->ForgetHole();
  for (NavAgent* agent : self.agents_) agent->ForgetMesh();
}

NavMesh& Navigation::Mesh() {
  Navigation& self = PerApp<Navigation>();
  self.CarveDueObstacles();
  return *self.mesh_;
}

void Navigation::CarveDueObstacles() {
  std::erase_if(changed_obstacles_, [this](NavObstacle* obstacle) { return obstacle->CarveIfDue(*mesh_); });
}

void Navigation::TellAgentsOfChanges() {
  int replans = 0;
  for (size_t told = 0; told < agents_.size() && replans < kReplansPerFrame; ++told) {
    replans += agents_[next_to_tell_++ % agents_.size()]->CatchUpWith(*mesh_);
  }
}

void Navigation::OnFrame() {
  CarveDueObstacles();
  TellAgentsOfChanges();
  if (Time::Delta() <= 0) return;
  std::vector<Crowd::Member> members;
  members.reserve(agents_.size());
  for (const NavAgent* agent : agents_) members.push_back(agent->AsNeighbour());
  const Crowd crowd(std::move(members));
  for (size_t i = 0; i < crowd.size() && i < agents_.size(); ++i) agents_[i]->Advance(*mesh_, crowd, i, Time::Delta());
}

}  // namespace bedside
