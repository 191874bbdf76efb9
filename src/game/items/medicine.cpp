/*
 * Makes items on demand and uses them again. A request first looks for a switched-off item of the
 * right kind, resets it, and creates a new one only when none is free. Created items stay in the
 * list, and whether one is in use is read from its own active switch alone.
 */
#include "game/items/medicine.h"

#include "engine/model/model.h"
#include "game/items/child_skin.h"

namespace bedside {

void Medicine::SetVisible(bool visible) {
  // Switches the children and not the object itself, since the pool would take a switched-off
  // object for a free item.
  for (Object* child : object().Children()) child->SetActive(visible);
}

void Medicine::OnMedicineReturnToPool() {
  if (m_MedicinePooler) m_MedicinePooler->OnMedicineReturnToPool(*this);
}

Medicine* MedicinePooler::ReturnMedicine(MedicineType type) {
  for (Medicine* item : m_MedicineSpawnedList) {
    // Only the item's own switch counts: one carried under a hidden parent is still in use. The
    // null test passes over items that no longer exist.
    if (!item || item->ReturnMedicineType() != type || item->object().IsActiveSelf()) continue;
    // Its last user may have left it moving, shrunk, or under something hidden.
    tween::Kill(item->object());
    item->object().SetParent(&object(), false);
    item->object().SetLocalScale(1);
    item->SetVisible(true);
    return item;
  }
  return CreateMedicine(type);
}

Medicine* MedicinePooler::PopInAt(MedicineType type, Object& place) {
  Medicine* item = ReturnMedicine(type);
  if (!item) return nullptr;
  item->object().SetParent(&place, false);
  // ReturnMedicine resets only the scale, so the pose left by the last user is cleared here.
  item->object().SetLocalPosition(Vec3(0));
  item->object().SetLocalRotation(kNoRotation);
  tween::PopIn(item->object());
  return item;
}

const Medicine::Template* MedicinePooler::TemplateOf(MedicineType type) const {
  const auto found = std::ranges::find(m_Medicine, type, &Medicine::Template::m_MedicineType);
  return found == m_Medicine.end() ? nullptr : &*found;
}

Medicine* MedicinePooler::CreateMedicine(MedicineType type) {
  const Medicine::Template* kind = TemplateOf(type);
  if (!kind) return nullptr;
  Object& made = object().AddChild(std::string(NameOf(type)));
  // Switched off from the start, so a new item reaches the caller in the same state as a reused
  // one.
  made.SetActive(false);
  // The model sits on a child, which lets SetVisible hide it while the item stays active.
  Model& look = made.AddChild("Look").Add<Model>(ModelNameOf(type));
  if (ChildMedicineSkinChange::HasSkins(ModelNameOf(type))) made.Add<ChildMedicineSkinChange>(look);
  Medicine& item = made.Add<Medicine>(*kind);
  item.SetPool(this);
  m_MedicineSpawnedList.emplace_back(&item);
  return &item;
}

}  // namespace bedside
