#include "game/machines/child_machines.h"

#include "engine/core/object.h"
#include "game/items/child_skin.h"
#include "game/items/medicine.h"

namespace bedside {

MedicineType ChildMedicineSpawner::ReturnChildMedicineType() const { return NewbornIn(m_MedicineType); }

void ChildMedicineSpawner::OnLaid(Medicine& product) {
  // Only the newborns have skins; anything else laid here keeps its look.
  if (auto* skin = product.object().Get<ChildMedicineSkinChange>()) skin->ChangeMeshSkin(m_skinType);
}

void LetterCubeMachine::Land(MedicineType type) {
  if (StartOf(type) == Start::OnLanding) StartMachineWorking();
  ShowIngredient(type);
}

}  // namespace bedside
