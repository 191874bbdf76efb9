#include "game/player/doctor_trigger.h"

#include "game/player/mover.h"
#include "game/player/player_controller.h"

namespace bedside {

MedicineHolder& DoctorTrigger::Stack() const { return *doctor_.m_MedicineHolder; }

bool DoctorTrigger::IsStandingStill() const { return doctor_.m_Mover->IsStandingStill(); }

bool DoctorTrigger::HasHandsFree() const { return IsStandingStill() && !doctor_.IsPushingStretcher(); }

}  // namespace bedside
