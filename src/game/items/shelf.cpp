/*
 * Keeps items in a fixed row of slots, filled from the front and offered from the back, and shows
 * the count on a label. A null item pointer marks an empty slot, and the count is worked out from
 * the slots each time, so there is no separate total to keep in step. Taking an item needs two
 * calls: MedicinePickUp only names it, and TakeMedicine then clears its slot.
 */
#include "game/items/shelf.h"

#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"

namespace bedside {
namespace {

constexpr float kShelvingSeconds = 0.35f;

}  // namespace

void MedicineStackHolder::OnCreate() {
  if (m_StartsFull) {
    for (MedicineStack& slot : m_MedicineStackHolder) {
      slot.m_SpawnedMedicine = MedicinePooler::Instance()->PopInAt(m_MedicineType, *slot.m_SpawnLocation);
    }
  }
  // The starting stock is already in its slots by now, but MedicinePickUp answers null until this
  // timer sets the flag.
  After(kReadyDelay, [this] {
    RefreshLabel();
    m_StackIsReady = true;
  });
}

Medicine* MedicineStackHolder::MedicinePickUp() {
  if (!m_StackIsReady) return nullptr;
  // With the first two of three slots filled, the second one's item is offered.
  for (auto slot = m_MedicineStackHolder.rbegin(); slot != m_MedicineStackHolder.rend(); ++slot) {
    if (slot->m_SpawnedMedicine) return slot->m_SpawnedMedicine;
  }
  return nullptr;
}

// Only clears the slot; moving or hiding the item is left to the caller. An item that is not on
// this shelf changes nothing.
void MedicineStackHolder::TakeMedicine(Medicine& item) {
  for (MedicineStack& slot : m_MedicineStackHolder) {
    if (slot.m_SpawnedMedicine == &item) slot.m_SpawnedMedicine = nullptr;
  }
  RefreshLabel();
}

void MedicineStackHolder::AddMedicine(Medicine& item) {
  const auto slot = std::ranges::find(m_MedicineStackHolder, nullptr, &MedicineStack::m_SpawnedMedicine);
  // Two workers can arrive for the last slot; the loser's item must not hang in the air.
  if (slot == m_MedicineStackHolder.end()) return item.OnMedicineReturnToPool();

  // The slot is claimed before the flight starts, so a second arrival finds the next one, and the
  // item counts while still in the air.
  slot->m_SpawnedMedicine = &item;
  RefreshLabel();
  Object& shelved = item.object();
  // Ends any tween left from the item's last move, which would otherwise compete with the ones
  // below.
  tween::Kill(shelved);
  shelved.SetParent(slot->m_SpawnLocation);
  shelved.SetLocalScale(1);
  tween::LocalMove(shelved, Vec3(0), kShelvingSeconds).SetEase(Ease::OutBack);
  tween::LocalRotate(shelved, kNoRotation, kShelvingSeconds).SetEase(Ease::OutBack);
}

int MedicineStackHolder::Count() const {
  return static_cast<int>(std::ranges::count_if(
      m_MedicineStackHolder, [](const MedicineStack& slot) { return slot.m_SpawnedMedicine != nullptr; }));
}

void MedicineStackHolder::RefreshLabel() {
  // The label is fetched on the first refresh that has an anchor. If none is handed out, the next
  // refresh tries again.
  if (!m_LabelMedicineCount && m_LabelMedicineCountEnumPosition) {
    m_LabelMedicineCount = LabelManager::Instance()->ReturnLabel(m_LabelMedicineCountEnum);
    if (!m_LabelMedicineCount) return;
    // Under the anchor, so that it drops in and vanishes with the shelf.
    m_LabelMedicineCount->object().SetParent(m_LabelMedicineCountEnumPosition, false);
    m_LabelMedicineCount->LabelActivation(*m_LabelMedicineCountEnumPosition);
  }
  if (UIBarTimer* count = m_LabelMedicineCount ? m_LabelMedicineCount->object().Get<UIBarTimer>() : nullptr) {
    // Two items in six slots read "2/6".
    count->SetTextString(std::to_string(Count()) + "/" + std::to_string(m_MedicineStackHolder.size()));
  }
}

void MedicineStackHolder::DisableLabelCount() {
  if (m_LabelMedicineCount) m_LabelMedicineCount->DisableLabel();
}

void MedicineStackHolder::DisableLabelCountAfterDataLoad() {
  // Waits as long as OnCreate does, since before that there may be no label to disable.
  After(kReadyDelay, [this] { DisableLabelCount(); });
}

}  // namespace bedside
