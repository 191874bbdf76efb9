/*
 * Steers a stretcher's navigation agent; a caller repeats the step until it reports arrival.
 */
#include "game/rooms/stretcher_contract.h"

#include "engine/navigation/nav_agent.h"

namespace bedside {

bool PatientStretcher::RollTo(const Object& point, bool hurried) {
  // Hurrying is half as fast again.
  constexpr float kSpeed = 3, kHurriedSpeed = 4.5f, kArrivalRadius = 1;
  Agent().speed = hurried ? kHurriedSpeed : kSpeed;
  Agent().SetDestination(point.Position());
  return Distance(object(), point) < kArrivalRadius;
}

}  // namespace bedside
