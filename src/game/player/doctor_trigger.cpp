/*
 * Answers what the doctor's trigger components ask about him by reading his mover, stack and reach
 * through the controller.
 */
#include "game/player/doctor_trigger.h"

#include "game/player/mover.h"
#include "game/player/player_controller.h"
#include "game/player/still_reach.h"

namespace bedside {

MedicineHolder& DoctorTrigger::Stack() const { return *doctor_.m_MedicineHolder; }

bool DoctorTrigger::IsStandingStill() const { return doctor_.m_Mover->IsStandingStill(); }

bool DoctorTrigger::HasHandsFree() const { return IsStandingStill() && !doctor_.IsPushingStretcher(); }

bool DoctorTrigger::IsOnItself(const Collider& other) const {
  // With no still reach set, every touch counts as his body's.
  return !doctor_.m_StillReach || doctor_.m_StillReach->BodyTouches(other);
}

}  // namespace bedside
