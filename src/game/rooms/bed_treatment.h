/// The ordinary treatment of a bed or a chair: the patient pays at the heal, and gets up half a second later.
#pragma once

#include "game/foundation/tutorial_condition.h"
#include "game/rooms/treatment.h"

namespace bedside {

class CleaningBed;

class PacientTreatment : public Treatment, public Itutorial {
 public:
  bool m_NotEmergencyPatient = false;    ///< Its heals do not count for the emergency call.
  CleaningBed* m_CleaningBed = nullptr;  ///< Optional.

  bool IsActionDoneByPlayer() override { return IsPatientHealthy(); }
  bool IsReadyForTutorialActivation() override { return IsObjectActivate(); }

 protected:
  Routine LastHealhPacient() override;
};

}  // namespace bedside
