/*
 * While contact lasts, goes through the doctor's stack and gives the machine whatever it still
 * asks for, asking anew for every item since a give may change the answer.
 */
#include "game/machines/ingredient_drop.h"

#include "engine/physics/collider.h"
#include "game/items/medicine.h"
#include "game/items/medicine_holder.h"
#include "game/machines/machine.h"

namespace bedside {
namespace {

constexpr float kPadLitSeconds = 0.2f;

}  // namespace

void DropIgridiantsIntoMachine::OnTriggerStay(Collider& other) {
  IMachine* machine = other.HasTag(IMachine::kIntakeTag) ? other.Get<IMachine>() : nullptr;
  if (!machine) return;
  const std::vector<Medicine*>& stack = m_MedicineHolder->ReturnMedicineList();
  // The index moves only past an item that is kept; a removal brings the next one to the same
  // place.
  for (size_t i = 0; i < stack.size();) {
    Medicine& item = *stack[i];
    if (!machine->IsNeededIngridiant(item.ReturnMedicineType())) {
      ++i;
      continue;
    }
    machine->ActivateRugPlane();
    m_MedicineHolder->RemoveMedicineFromList(item);
    machine->GiveIngridiant(item);
    other.After(kPadLitSeconds, [machine] {
      machine->DiActivateRugPlane();
      m_CheckMedicineMakingTask();
    });
  }
}

}  // namespace bedside
