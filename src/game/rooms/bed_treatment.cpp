/*
 * Ends an ordinary treatment: payment first, then the healed patient is announced before Discharge
 * lets it go.
 */
#include "game/rooms/bed_treatment.h"

#include "game/rooms/cleaning_spot.h"

namespace bedside {

Routine PacientTreatment::LastHealhPacient() {
  constexpr float kHealSeconds = 0.5f;
  co_await PayHere(!m_NotEmergencyPatient, kHealSeconds);

  StopHealEffects();
  m_HealthyPacient(Patient());
  if (m_CleaningBed) m_CleaningBed->ActivateCleaningArea();
  Discharge();
  Close();
}

}  // namespace bedside
