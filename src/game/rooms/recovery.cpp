/*
 * Extends the shared treatment with drips that run for landed items of their kind, and with an
 * ending that takes payment, reports the patient healed and discharges it.
 */
#include "game/rooms/recovery.h"

#include "game/items/medicine.h"
#include "game/patients/patient.h"
#include "game/rooms/bedside_devices.h"

namespace bedside {

void LegOperationPatientTreatment::OnItemLanded(Medicine& item) {
  // Read first, so the item isn't needed once the base has handled it.
  const MedicineType kind = item.ReturnMedicineType();
  Treatment::OnItemLanded(item);
  for (const DropperAnimList& drip : m_DropperList) {
    if (drip.m_MedicineType == kind) drip.m_DropperAnim->ActivateDropper();
  }
}

Routine LegOperationPatientTreatment::LastHealhPacient() {
  AiPatientController& patient = Patient();
  co_await PayHere(true, kHealSeconds);

  StopHealEffects();
  m_HealthyPacient(patient);
  Discharge();
  // Its bandages show once it is on its feet.
  After(kStandUpSeconds, [&patient] { patient.ActivateAfterDiagnozeObjects(); });
  Close();
}

}  // namespace bedside
