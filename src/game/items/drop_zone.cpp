#include "game/items/drop_zone.h"

#include <algorithm>

#include "game/audio/sounds.h"
#include "game/foundation/tags.h"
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

namespace {

bool SameShape(const Collider::Shape& a, const Collider::Shape& b) { return a.size == b.size && a.center == b.center; }

}  // namespace

bool ClearOfDropZone::OnlyTheWholePadTakesTheDoctor() const {
  const Volume drawnBack = m_Trigger->WorldVolume(m_DrawnBack);
  return std::ranges::any_of(OverlapVolume(m_Trigger->WorldVolume(m_Whole)), [&](const Collider* other) {
    return other->IsMover() && other->HasTag(tags::kPlayer) && !Overlap(other->WorldVolume(), drawnBack);
  });
}

void ClearOfDropZone::OnPhysicsStep() {
  const Collider::Shape& now = m_Trigger->GetShape();
  const Collider::Shape& wanted = m_DropZone->IsActive() ? m_DrawnBack : m_Whole;
  // Where only the whole pad reaches him, it keeps its shape until he has stepped away. Drawn back as the zone shows
  // with the first item he takes, it would let go of him, and the zone would take the item back; made whole as the
  // zone hides with the last he puts down, it would hand that straight back to him.
  if (!SameShape(now, wanted) && !OnlyTheWholePadTakesTheDoctor()) m_Trigger->SetShape(wanted);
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
