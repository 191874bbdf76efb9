#include "game/items/drop_zone.h"

#include "game/audio/sounds.h"
#include "game/items/medicine_holder.h"
#include "game/items/rug_plane.h"
#include "game/items/shelf.h"

namespace bedside {

void MedicineDropIntoTable::OnFirstFrame() {
  m_AddToMedicineDropManager(*this);
  if (!m_Activated) object().SetActive(false);
}

void MedicineDropIntoTable::ActivateMedicineDropIntoTable() {
  if (std::exchange(m_Activated, true)) return;
  tween::PopIn(object());
  The::Sounds->spendMedicine.Play3D(object().Position());
}

void MedicineDropIntoTable::DisableMedicineDropIntoTable() {
  if (std::exchange(m_Activated, false)) tween::PopOut(object());
}

void MedicineDropIntoTable::ActivateRugPlane() { m_RugPlane->SetLit(true); }

void MedicineDropIntoTable::DiActivateRugPlane() { m_RugPlane->SetLit(false); }

void ClearOfDropZone::OnPhysicsStep() {
  const Collider::Shape& wanted = m_DropZone->IsActive() ? m_DrawnBack : m_Whole;
  const Collider::Shape& now = m_Trigger->GetShape();
  if (now.size != wanted.size || now.center != wanted.center) m_Trigger->SetShape(wanted);
}

void MedicineDropPositionsManager::OnEnable() {
  Listen(MedicineDropIntoTable::m_AddToMedicineDropManager, &MedicineDropPositionsManager::AddToList);
  Listen(m_MedicineHolder->m_Changed, &MedicineDropPositionsManager::ActivateMedicineDropPosition);
}

void MedicineDropPositionsManager::AddToList(MedicineDropIntoTable& zone) {
  m_MedicineDropIntoTableList.push_back(&zone);
  ActivateMedicineDropPosition();
}

void MedicineDropPositionsManager::ActivateMedicineDropPosition() {
  for (MedicineDropIntoTable* zone : m_MedicineDropIntoTableList) {
    if (m_MedicineHolder->IsHolderHaveThisMedicine(zone->ReturnMedicineStackHolder()->ReturnMedicineType())) {
      zone->ActivateMedicineDropIntoTable();
    } else {
      zone->DisableMedicineDropIntoTable();
    }
  }
}

}  // namespace bedside
