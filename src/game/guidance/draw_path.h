/// The guide line on the floor, from the doctor to where he should go next.
#pragma once

#include "engine/core/object.h"
#include "game/player/guide_line.h"

namespace bedside {

class FloorLine;
class NavAgent;

class DrawPath : public Component, public IGuideLine {
 public:
  FloorLine* m_LineRenderer = nullptr;
  NavAgent* m_NavMeshAgent = nullptr;  ///< Holds the path, without following it.
  Vec3 YPos{0};                        ///< Added to every point.

  // Both are ignored while a tutorial owns the line.
  void SetDestination(const Object& target);
  void DisableDrawPath();
  const Object* Destination() const { return m_Destination; }

  void SetNavMesh(NavAgent& agent) override;
  /// A tutorial step sets its destination first, and then takes the line.
  void SetIsTutorial(bool owned) { m_Tutorial = owned; }
  bool IsTutorial() const { return m_Tutorial; }

  void OnLateFrame() override;

 private:
  void RequestPath();

  Ref<const Object> m_Destination;
  bool m_Tutorial = false;
  float elapsed = 0;
};

}  // namespace bedside
