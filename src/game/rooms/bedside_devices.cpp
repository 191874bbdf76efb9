/*
 * Drives a bed's small devices and passes its clip events on to cleaning and treatments.
 */
#include "game/rooms/bedside_devices.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/treatment.h"

namespace bedside {

void LifeMonitor::ActivateMonitor() { m_Animator->SetBool("ActivateMonitor", true); }

void LifeMonitor::DiActivateMonitor() { m_Animator->SetBool("ActivateMonitor", false); }

void LifeMonitorLamp::ActivatePartical() { m_ParticalSystem->Play(); }

void DropperAnim::ActivateDropper() {
  constexpr float kDripSeconds = 1;
  m_MeshRenderer->SetActive(true);
  // Stops a drip still running, so that two tweens do not write m_Fill together; the new one goes
  // on from the present level.
  tween::Kill(*this);
  tween::To(*this, m_Fill, kEmpty, kDripSeconds).OnComplete([this] {
    m_Fill = kFull;
    m_MeshRenderer->SetActive(false);
  });
}

void DropperAnim::OnLateFrame() {
  // Maps 0.4 to 1, 0 to 0.5 and -0.4 to 0, which is held at 0.01 so the scale never reaches zero.
  const float level = (m_Fill - kEmpty) / (kFull - kEmpty);
  m_Liquid->SetLocalScale(Vec3(1, std::max(level, 0.01f), 1));
}

void BedAnimationEvents::ActivateCleaningArea() {
  if (m_CleaningBed) m_CleaningBed->ActivateCleaningArea();
}

void BedAnimationEvents::ActivatePacientRecept() {
  for (Treatment* treatment : m_Treatments) treatment->ActivatePacientTreatment();
}

}  // namespace bedside
