#include "game/guidance/draw_path.h"

#include "engine/core/time.h"
#include "engine/graphics/floor_line.h"
#include "engine/graphics/sprite.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/label_layout.h"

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
  /// The pad's face, lifted a little so that it has a height for the layout to see.
  constexpr float kThickness = 0.01f;
  size_t used = 0;
  if (m_Destination && m_Destination->IsActive() && !m_LineRenderer->points.empty()) {
    for (const Sprite* pad : m_Destination->GetAllInChildren<Sprite>()) {
      if (pad->look != Sprite::Look::Pad || !pad->IsActiveAndEnabled()) continue;
      if (used == keepOuts_.size()) keepOuts_.push_back(&object().Add<ui::LabelKeepOut>());
      ui::LabelKeepOut& keepOut = *keepOuts_[used++];
      const Vec2 half = pad->size / 2.0f;
      keepOut.box = Bounds{{-half.x, 0, -half.y}, {half.x, kThickness, half.y}};
      keepOut.space = &pad->object();
      keepOut.owner = m_Destination.get();
    }
  }
  for (; used < keepOuts_.size(); ++used) keepOuts_[used]->box = {};
}

bool DrawPath::IsDrawn() const { return m_LineRenderer && !m_LineRenderer->points.empty(); }

void DrawPath::OnLateFrame() {
  KeepPadsClear();
  if (!m_Destination || !m_NavMeshAgent->IsEnabled()) return;
  elapsed += Time::Delta();
  if (elapsed > kRepathInterval || !m_NavMeshAgent->HasPath()) RequestPath();

  std::vector<Vec3>& points = m_LineRenderer->points;
  points = m_NavMeshAgent->Path().corners;
  if (!points.empty()) points.front() = object().Position();
  for (Vec3& point : points) point += YPos;
}

}  // namespace bedside
