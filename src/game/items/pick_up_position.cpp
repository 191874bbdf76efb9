/*
 * Passes a pick-up spot's requests on to its spawner, and switches the spot's trigger and pad
 * together.
 */
#include "game/items/pick_up_position.h"

#include "engine/physics/collider.h"

namespace bedside {

int MedicinePickUpPosition::ReturnMedicineNeededSpace() {
  const Medicine* item = MedicinePickUp();
  return item ? item->ReturnSlotSpaceRequirement() : 0;
}

void MedicinePickUpPosition::TakeMedicine() {
  // The spawner goes first, so that listeners to m_Taken find its books already updated.
  m_MedicineSpawner->TakeMedicine();
  m_Taken();
}

void MedicinePickUpPosition::ActivateRugPlaneHolder() {
  m_BoxCollider->SetEnabled(true);
  tween::PopIn(*m_RugPlaneHolder);
}

void MedicinePickUpPosition::DisableRugPlaneHolder() {
  m_BoxCollider->SetEnabled(false);
  tween::PopOut(*m_RugPlaneHolder);
}

}  // namespace bedside
