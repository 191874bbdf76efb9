/*
 * Holds one destination and keeps a floor line drawn to it. Setting a destination asks the agent
 * for a route at once; after that each late frame renews a route that is missing or over a second
 * old and copies its corners into the line. The destination and the line are shared by all
 * callers, so the last one to set it wins unless a tutorial owns the line.
 */
#include "game/guidance/draw_path.h"

#include "engine/core/time.h"
#include "engine/graphics/floor_line.h"
#include "engine/graphics/sprite.h"
#include "engine/navigation/nav_agent.h"
#include "game/hud/pads_clear.h"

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

void DrawPath::KeepPadsClear() {
  if (!padsClear_) {
    padsClear_ = &object().Add<PadsClear>();
    padsClear_->bodiesWithoutPads = true;
    padsClear_->refreshedByOwner = true;
  }
  std::vector<Ref<const Object>>& targets = padsClear_->targets;
  const bool shows = m_Destination && m_Destination->IsActive() && !m_LineRenderer->points.empty();
  if (!shows) {
    targets.clear();
  } else if (targets.size() != 1 || targets.front().get() != m_Destination.get()) {
    targets = {m_Destination.get()};
  }
  padsClear_->Refresh();
}

bool DrawPath::IsDrawn() const { return m_LineRenderer && !m_LineRenderer->points.empty(); }

void DrawPath::OnLateFrame() {
  // Comes before the early return, so that the pads are let go even when no destination is left.
  KeepPadsClear();
  if (!m_Destination || !m_NavMeshAgent->IsEnabled()) return;
  elapsed += Time::Delta();
  if (elapsed > kRepathInterval || !m_NavMeshAgent->HasPath()) RequestPath();

  std::vector<Vec3>& points = m_LineRenderer->points;
  // A fresh copy each frame, so the offset below never adds up.
  points = m_NavMeshAgent->Path().corners;
  if (!points.empty()) points.front() = object().Position();
  for (Vec3& point : points) point += YPos;
}

}  // namespace bedside
