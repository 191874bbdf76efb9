#include "game/rooms/bedside_devices.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/treatment.h"

namespace bedside {

void LifeMonitor::ActivateMonitor() { m_Animator->SetBool("ActivateMonitor", true); }

void LifeMonitor::DiActivateMonitor() { m_Animator->SetBool("ActivateMonitor", false); }

void LifeMonitorLamp::ActivatePartical() { m_ParticalSystem->Play(); }

void DropperAnim::ActivateDropper() {
  constexpr float kDrainSeconds = 1;
  Model& bag = *m_MeshRenderer;
  bag.object().SetActive(true);
  tween::To(bag, bag.liquid_level, 0, kDrainSeconds).OnComplete([&bag] {
    bag.liquid_level = 1;
    bag.object().SetActive(false);
  });
}

void BedAnimationEvents::ActivateCleaningArea() {
  if (m_CleaningBed) m_CleaningBed->ActivateCleaningArea();
}

void BedAnimationEvents::ActivatePacientRecept() {
  for (Treatment* treatment : m_Treatments) treatment->ActivatePacientTreatment();
}

}  // namespace bedside
