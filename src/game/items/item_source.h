/// What stands and shelves have in common: a pad, a place for workers to stand, and the pace at which they give.
#pragma once

#include "engine/core/listed.h"
#include "game/items/medicine.h"

namespace bedside {

class RugPlane;

class ItemSource : public Listed<ItemSource> {
 public:
  RugPlane* m_RugPlane = nullptr;
  Object* m_AiMovePosition = nullptr;

  /// The item on offer, or null.
  virtual Medicine* MedicinePickUp() = 0;
  /// The one kind of item that it ever offers, for those who look for another to pass it by unasked; null while it
  /// may offer any.
  virtual const MedicineType* OnlyKind() const { return nullptr; }

  Object* ReturnAiMovePosition() const { return m_AiMovePosition; }
  void ActivateRugPlane();
  void DiActivateRugPlane();
  /// Lets `step` seconds of waiting pass. True when a take is due, which starts the wait for the next.
  bool PickUpMedicineTimer(float step);
  /// The next take is due at once.
  void ResetMedicinePickTime() { m_MedicineTakeTime = 0; }

 private:
  float m_MedicineTakeTime = 0;
  float time = 0;
};

}  // namespace bedside
