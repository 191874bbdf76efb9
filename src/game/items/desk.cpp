/*
 * Keeps a desk's pile as a list from the lowest item to the top one, and hands items out from the
 * top after a wait. The trigger adds up the waiting time step by step, shows it on the label's
 * bar, and asks the holder for an item only when the wait is over.
 */
#include "game/items/desk.h"

#include "engine/core/time.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"

namespace bedside {
namespace {

constexpr float kPilingSeconds = 0.5f;

}  // namespace

void TableMedicineHolder::AddMedicine(Medicine& item) {
  m_MedicineList.push_back(&item);
  float height = 0;
  // The lowest item's centre lies at 0, so its own height is left out: three items 0.4 high lie at
  // 0, 0.4 and 0.8.
  for (size_t i = 1; i < m_MedicineList.size(); ++i) height += m_MedicineList[i]->ReturnObjectHigh();

  Object& piled = item.object();
  piled.SetParent(&object());
  tween::LocalRotate(piled, kNoRotation, kPilingSeconds);
  tween::LocalMove(piled, kUp * height, kPilingSeconds).SetEase(Ease::OutBack);
}

Medicine* TableMedicineHolder::ReturnMedicine() {
  if (m_MedicineList.empty()) return nullptr;
  Medicine* top = m_MedicineList.back();
  m_MedicineList.pop_back();
  return top;
}

void ItemPickUpPositionFromDesk::ActivateLabel() {
  // Looked up on first use, and again on later calls for as long as none was found.
  if (!m_Label) m_Label = LabelManager::Instance()->ReturnLabel(m_LabelEnum);
  if (m_Label) m_Label->LabelActivation(*m_LabelPosition);
  ShowProgress();
}

void ItemPickUpPositionFromDesk::DiActivateLabel() {
  m_PickUpTime = 0;
  ShowProgress();
  if (m_Label) m_Label->DisableLabel();
}

Medicine* ItemPickUpPositionFromDesk::MedicinePickUp(float speed) {
  // True here means that the desk has nothing on it, so the wait is dropped and the label hidden.
  if (!IsEmptyList()) {
    DiActivateLabel();
    return nullptr;
  }
  // Judged before this step's time is added, so the item comes on the step after the bar has
  // filled. At speed 2 a wait of 3 seconds fills in 1.5.
  const bool due = m_PickUpTime >= m_PickUpMedicineMaxTime;
  m_PickUpTime = due ? 0 : m_PickUpTime + Time::Delta() * speed;
  ActivateLabel();
  return due ? m_TableMedicineHolder->ReturnMedicine() : nullptr;
}

void ItemPickUpPositionFromDesk::ShowProgress() {
  if (UIBarTimer* bar = m_Label ? m_Label->object().Get<UIBarTimer>() : nullptr) {
    bar->IncreaseTimerFillAmount(Clamp01(m_PickUpTime / m_PickUpMedicineMaxTime));
  }
}

}  // namespace bedside
