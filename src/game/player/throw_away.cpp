#include "game/player/throw_away.h"

#include "game/items/medicine_holder.h"
#include "game/items/trash.h"
#include "game/player/tags.h"

namespace bedside {

bool DropMedicineIntoTrashBox::HasRubbish() const {
  return !Stack().IsEmpty() && !IsNewborn(Stack().ReturnMedicineList().front()->ReturnMedicineType());
}

void DropMedicineIntoTrashBox::OnTriggerEnter(Collider& other) {
  if (Trash* bin = TaggedAs<Trash>(other, tags::kTrash); bin && HasRubbish()) bin->ActivateRugPlane();
}

void DropMedicineIntoTrashBox::OnTriggerStay(Collider& other) {
  Trash* bin = TaggedAs<Trash>(other, tags::kTrash);
  if (!bin || !HasHandsFree() || !HasRubbish()) return;
  for (Medicine* item : std::vector(Stack().ReturnMedicineList())) {
    if (IsNewborn(item->ReturnMedicineType())) continue;
    Stack().RemoveMedicineFromList(*item);
    bin->MoveMedicineToTrashBox(*item);
  }
  bin->DiActivateRugPlane();
}

void DropMedicineIntoTrashBox::OnTriggerExit(Collider& other) {
  if (Trash* bin = TaggedAs<Trash>(other, tags::kTrash)) bin->DiActivateRugPlane();
}

}  // namespace bedside
