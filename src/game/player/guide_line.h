/// The line on the floor that guides the doctor, as he sees it.
#pragma once

namespace bedside {

class NavAgent;
class Object;

class IGuideLine {
 public:
  virtual ~IGuideLine() = default;

  /// The line is drawn from this agent's position: his own, or that of the stretcher that he pushes.
  virtual void SetNavMesh(NavAgent& agent) = 0;
  /// Where the line leads, if anywhere.
  virtual const Object* Destination() const = 0;
  /// Whether the line shows on the floor now.
  virtual bool IsDrawn() const = 0;
};

}  // namespace bedside
