#include "game/player/throw_away.h"

#include "game/foundation/tags.h"
#include "game/items/medicine_holder.h"
#include "game/items/trash.h"

namespace bedside {

bool DropMedicineIntoTrashBox::HasRubbish() const {
  return !Stack().IsEmpty() && !IsNewborn(Stack().ReturnMedicineList().front()->ReturnMedicineType());
}

// What goes in is lost, so the bin waits for his feet: a player may stop by it with his head drawn over its pad, or
// between it and a machine's output, meaning the other. Its pad lights while it would take what he holds.
void DropMedicineIntoTrashBox::OnTriggerStay(Collider& other) {
  Trash* bin = TaggedAs<Trash>(other, tags::kTrash);
  if (!bin) return;
  if (!HasRubbish() || !IsOnItself(other)) return bin->DiActivateRugPlane();
  bin->ActivateRugPlane();
  if (!HasHandsFree()) return;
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
