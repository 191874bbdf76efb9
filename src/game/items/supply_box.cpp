/*
 * Restores a box's saved state, takes out as many items as were used before, then polls the shelf
 * and retires the box once it is empty. The order matters: the shelf offers nothing until
 * kReadyDelay has passed, and only then can RemoveUsedItems run and set caughtUp_. Until that flag
 * is set, neither the saving of the count nor the check for emptiness looks at the shelf.
 */
#include "game/items/supply_box.h"

#include "game/effects/drop_in.h"
#include "game/items/shelf.h"

namespace bedside {
namespace {

constexpr float kWatchInterval = 0.1f;
constexpr float kLingerSeconds = 0.6f;

}  // namespace

void CheckToDestroyObject::OnEnable() {
  LoadOne(*this);
  if (m_IsUnlocked) return object().SetActive(false);
  StartRoutine(WatchContents());
}

void CheckToDestroyObject::OnFirstFrame() {
  After(MedicineStackHolder::kReadyDelay, [this] { RemoveUsedItems(); });
}

void CheckToDestroyObject::RemoveUsedItems() {
  // With a saved count of 2 and six items on the shelf, four remain. The loop stops early if the
  // shelf runs out first.
  for (int i = 0; i < m_HowMuchUsedMedicine; ++i) {
    Medicine* item = m_MedicineStackHolder->MedicinePickUp();
    if (!item) break;
    m_MedicineStackHolder->TakeMedicine(*item);
    item->object().SetActive(false);
  }
  caughtUp_ = true;
}

Routine CheckToDestroyObject::WatchContents() {
  while (!m_IsUnlocked) {
    co_await Seconds(kWatchInterval);
    SaveCount();
    // DestroyObject sets m_IsUnlocked at once, which also ends this loop, so the box is retired
    // only once from here.
    if (caughtUp_ && m_MedicineStackHolder->IsEmpty()) DestroyObject();
  }
}

void CheckToDestroyObject::SaveCount() {
  // Before the catch-up the shelf is still full, and its count of 0 would overwrite the saved one.
  if (!m_Save || !caughtUp_) return;
  const int used = m_MedicineStackHolder->ReturnHowMuchNeedMedicine();
  if (std::exchange(m_HowMuchUsedMedicine, used) != used) SaveOne(*this);
}

void CheckToDestroyObject::ActivateObject() {
  LoadOne(*this);
  if (!m_IsUnlocked && !std::exchange(m_IsActivate, true)) DropIn(object());
}

void CheckToDestroyObject::DestroyObject() {
  // Saved before the pause, so quitting during it still leaves the box emptied.
  MarkEmptied();
  After(kLingerSeconds, [this] { Vanish(); });
}

void CheckToDestroyObject::DestroyObjectWihoutDelay() {
  MarkEmptied();
  Vanish();
}

// Saves even when m_Save is false, as that flag holds back only the running count.
void CheckToDestroyObject::MarkEmptied() {
  m_IsUnlocked = true;
  SaveOne(*this);
}

void CheckToDestroyObject::Vanish() {
  tween::PopOut(object(), tween::kPopSeconds, [this] { m_MedicineStackHolder->DisableLabelCount(); });
}

SaveState CheckToDestroyObject::CaptureState() const {
  return {{"IsPurchare", m_IsUnlocked}, {"MedicineCount", m_HowMuchUsedMedicine}};
}

void CheckToDestroyObject::RestoreState(const SaveState& state) {
  state.Read("IsPurchare", m_IsUnlocked);
  state.Read("MedicineCount", m_HowMuchUsedMedicine);
  if (m_IsUnlocked) object().SetActive(false);
}

}  // namespace bedside
