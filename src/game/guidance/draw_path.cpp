#include "game/guidance/draw_path.h"

#include "engine/core/time.h"
#include "engine/graphics/floor_line.h"
#include "engine/navigation/nav_agent.h"

namespace bedside {
namespace {

constexpr float kRepathInterval = 1;

}  // namespace

void DrawPath::SetDestination(const Object& target) {
  if (m_Tutorial || m_Destination == &target) return;
  m_Destination = &target;
  RequestPath();
}

void DrawPath::DisableDrawPath() {
  if (m_Tutorial) return;
  m_LineRenderer->points.clear();
  if (!m_NavMeshAgent->IsEnabled()) return;
  m_NavMeshAgent->ResetPath();
  m_Destination = nullptr;
}

void DrawPath::SetNavMesh(NavAgent& agent) {
  m_NavMeshAgent = &agent;
  RequestPath();
}

void DrawPath::RequestPath() {
  elapsed = 0;
  if (!m_Destination || !m_NavMeshAgent->IsEnabled()) return;
  m_NavMeshAgent->ResetPath();
  m_NavMeshAgent->SetDestination(m_Destination->Position());
}

void DrawPath::OnLateFrame() {
  if (!m_Destination || !m_NavMeshAgent->IsEnabled()) return;
  elapsed += Time::Delta();
  if (elapsed > kRepathInterval || !m_NavMeshAgent->HasPath()) RequestPath();

  std::vector<Vec3>& points = m_LineRenderer->points;
  points = m_NavMeshAgent->Path().corners;
  if (!points.empty()) points.front() = object().Position();
  for (Vec3& point : points) point += YPos;
}

}  // namespace bedside
