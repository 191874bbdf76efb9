/*
 * Moves items from a source onto the carrier's stack, and from there to a taker or the bin. A
 * pick-up runs as a tween and the next one is refused until it ends, so its callback is the place
 * to go on from. The label for what he lacks is fetched at first need and then kept.
 */
#include "game/staff/carrier.h"

#include "game/hud/label_manager.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/items/trash.h"
#include "game/staff/errand_label.h"

namespace bedside {

void Carrier::ApplyUpgrade(UpgradeType kind, float value) {
  if (kind == UpgradeType::INCREASE_CARRY_CAPACITY) m_MedicineHolder->SetMaxMedicineCapacity(static_cast<int>(value));
  Worker::ApplyUpgrade(kind, value);
}

bool Carrier::PickUp(MedicinePickUpPosition& spot, std::function<void()> then) {
  Medicine* item = IsPickingUp() ? nullptr : spot.MedicinePickUp();
  if (!item) return false;
  Stack(*item, std::move(then));
  spot.TakeMedicine();
  return true;
}

bool Carrier::PickUp(MedicineStackHolder& shelf, std::function<void()> then) {
  Medicine* item = IsPickingUp() ? nullptr : shelf.MedicinePickUp();
  if (!item) return false;
  Stack(*item, std::move(then));
  shelf.TakeMedicine(*item);
  return true;
}

void Carrier::Stack(Medicine& item, std::function<void()> then) {
  // Keeping the tween is what lets IsPickingUp tell that he is busy.
  m_MedicinePickUpSequence = m_MedicineHolder->AddMedicine(item).SetOwner(*this).OnComplete(std::move(then));
}

bool Carrier::IsCarrying() const { return !m_MedicineHolder->IsEmpty(); }

MedicineType Carrier::CarriedType() const {
  return m_MedicineHolder->ReturnMedicineList().front()->ReturnMedicineType();
}

Medicine* Carrier::Unload(MedicineType type) {
  Medicine* item = m_MedicineHolder->ReturnMedicineByType(type);
  if (item) m_MedicineHolder->RemoveMedicineFromList(*item);
  return item;
}

bool Carrier::ThrowAwayOne() {
  // The type comes from the front item, so Unload finds one. With two items the first call returns
  // false and the second true; with none the bin is left alone.
  if (IsCarrying()) m_TrashBox->MoveMedicineToTrashBox(*Unload(CarriedType()));
  return !IsCarrying();
}

void Carrier::ShowLack(MedicineType type) {
  // Must come first: it fetches the label that the next line uses.
  ShowLack();
  m_Label->object().Get<WareHouseNeedMedicineLabels>()->ActivateIconSprite(type);
}

void Carrier::ShowLack() {
  if (!m_Label) {
    m_Label = LabelManager::Instance()->ReturnLabel(m_LabelEnum);
    m_Label->object().SetParent(m_LabelPosition, false);
  }
  m_Label->LabelActivation(*m_LabelPosition);
}

void Carrier::HideLack() {
  if (m_Label) m_Label->DisableLabel();
}

std::string Carrier::Describe() const {
  std::string line = Worker::Describe();
  const char* separator = "; carries ";
  for (const Medicine* item : m_MedicineHolder->ReturnMedicineList()) {
    // The exchange gives "; carries " before the first item and ", " before the others; an empty
    // stack adds nothing.
    line.append(std::exchange(separator, ", ")).append(NameOf(item->ReturnMedicineType()));
  }
  return line;
}

}  // namespace bedside
