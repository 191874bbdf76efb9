#include "game/rooms/bedside_devices.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/treatment.h"

namespace bedside {

void LifeMonitor::ActivateMonitor() { m_Animator->SetBool("ActivateMonitor", true); }

void LifeMonitor::DiActivateMonitor() { m_Animator->SetBool("ActivateMonitor", false); }

void LifeMonitorLamp::ActivatePartical() { m_ParticalSystem->Play(); }

void BedAnimationEvents::ActivateCleaningArea() {
  if (m_CleaningBed) m_CleaningBed->ActivateCleaningArea();
}

void BedAnimationEvents::ActivatePacientRecept() {
  for (Treatment* treatment : m_Treatments) treatment->ActivatePacientTreatment();
}

}  // namespace bedside
