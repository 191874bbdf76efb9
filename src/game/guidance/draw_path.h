/// The guide line on the floor, from the doctor to where he should go next.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/player/guide_line.h"

namespace bedside {

class FloorLine;
class NavAgent;
class PadsClear;

class DrawPath : public Component, public IGuideLine {
 public:
  FloorLine* m_LineRenderer = nullptr;
  NavAgent* m_NavMeshAgent = nullptr;  ///< Holds the path, without following it.
  Vec3 YPos{0};                        ///< Added to every point.

  // Both are ignored while a tutorial owns the line.
  void SetDestination(const Object& target);
  void DisableDrawPath();
  const Object* Destination() const override { return m_Destination; }
  bool IsDrawn() const override;

  void SetNavMesh(NavAgent& agent) override;
  /// A tutorial step sets its destination first, and then takes the line.
  void SetIsTutorial(bool owned) { m_Tutorial = owned; }
  bool IsTutorial() const { return m_Tutorial; }

  void OnLateFrame() override;

 private:
  void RequestPath();
  /// Keeps the labels, bubbles and tips of everything else off the pads that the line leads to while it shows, or off
  /// the thing itself where it has none.
  void KeepPadsClear();

  Ref<const Object> m_Destination;
  bool m_Tutorial = false;
  float elapsed = 0;
  PadsClear* padsClear_ = nullptr;
};

}  // namespace bedside
