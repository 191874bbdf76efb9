/// The spot in front of a machine's output or an ingredient stand, from which carriers take its items.
#pragma once

#include "game/foundation/tutorial_condition.h"
#include "game/items/item_source.h"
#include "game/items/medicine_spawner.h"

namespace bedside {

class MedicinePickUpPosition : public ItemSource, public Itutorial {
 public:
  IMedicneSpawner* m_MedicineSpawner = nullptr;
  Collider* m_BoxCollider = nullptr;
  Object* m_RugPlaneHolder = nullptr;  ///< The pad's parent.
  Event<> m_Taken;

  Medicine* MedicinePickUp() override { return m_MedicineSpawner->ReturnMedicine(); }
  /// Of the item on offer; 0 when there is none.
  int ReturnMedicineNeededSpace();
  /// Call it after MedicinePickUp, once the item is in the taker's stack.
  void TakeMedicine();
  MedicineType ReturnType() const { return m_MedicineSpawner->ReturnMedicineType(); }

  // Open and close the spot: its trigger and its pad.
  void ActivateRugPlaneHolder();
  void DisableRugPlaneHolder();

  bool IsActionDoneByPlayer() override { return m_MedicineSpawner && m_MedicineSpawner->ReturnIsFreeSpace(); }
  bool IsReadyForTutorialActivation() override { return m_RugPlaneHolder->IsActive(); }
};

}  // namespace bedside
