/// A desk on which the pharmacy worker piles items, and from which the doctor takes them slowly.
#pragma once

#include <vector>

#include "game/hud/label_kind.h"
#include "game/items/medicine.h"

namespace bedside {

class Label;
class MedicinePickUpPosition;

/// Its object is where the middle of the lowest item lies.
class TableMedicineHolder : public Component {
 public:
  MedicineType m_MedicineType{};
  Object* m_MovePosition = nullptr;  ///< Where the worker stands.
  int m_MaxmimumMedicinePlace = 15;

  bool IsEmptyMedicinePlaceSlot() const { return std::ssize(m_MedicineList) < m_MaxmimumMedicinePlace; }
  int ReturnEmptyPlaceCount() const { return m_MaxmimumMedicinePlace - static_cast<int>(std::ssize(m_MedicineList)); }
  /// Despite its name, true when something lies on the desk.
  bool IsEmptyList() const { return !m_MedicineList.empty(); }
  MedicineType ReturnMedicineType() const { return m_MedicineType; }
  Object* ReturnMovePosition() const { return m_MovePosition; }

  void AddMedicine(Medicine& item);
  /// Removes the top item; null when there is none.
  Medicine* ReturnMedicine();

 private:
  std::vector<Medicine*> m_MedicineList;
};

/// The desk's trigger, with the bar that fills while the doctor waits for an item.
class ItemPickUpPositionFromDesk : public Component {
 public:
  TableMedicineHolder* m_TableMedicineHolder = nullptr;
  LabelEnum m_LabelEnum = LabelKind("Medicine_PickUp_Label");
  Object* m_LabelPosition = nullptr;
  float m_PickUpMedicineMaxTime = 3;

  bool IsEmptyList() const { return m_TableMedicineHolder->IsEmptyList(); }
  void ActivateLabel();
  /// Also forgets the time waited.
  void DiActivateLabel();
  /// One step of waiting; gives the top item once the bar is full.
  Medicine* MedicinePickUp(float speed);

 private:
  void ShowProgress();

  Ref<Label> m_Label;
  float m_PickUpTime = 0;
};

}  // namespace bedside
