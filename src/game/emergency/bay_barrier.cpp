/*
 * Lifts the barrier once no active stretcher is left in the bay, and then announces that the
 * ambulances may move.
 */
#include "game/emergency/bay_barrier.h"

#include "game/emergency/stretcher.h"
#include "game/staff/first_of.h"

namespace bedside {

void EmergencyPacientTakePlace::OnFrame() {
  const auto isInBay = [this](const MedicalStretcherController& stretcher) {
    const Vec3 away = glm::abs(stretcher.object().Position() - object().Position());
    // The default of 5 reaches 2.5 to either side of the centre.
    return stretcher.object().IsActive() && away.x < m_CheckDistance.x / 2 && away.z < m_CheckDistance.y / 2;
  };
  if (!IsDown() || FirstOf(AiMedicalStretcherSpawner::Instance()->Stretchers(), isInBay)) return;
  m_AmbulanceStopCollider->SetActive(false);
  m_AmbulanceStartMove();
}

}  // namespace bedside
