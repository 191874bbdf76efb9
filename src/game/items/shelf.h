/// A shelf of fixed slots for one kind of item, with a label that counts them.
#pragma once

#include <vector>

#include "game/hud/label_kind.h"
#include "game/items/item_source.h"

namespace bedside {

class Label;

struct MedicineStack {
  Object* m_SpawnLocation = nullptr;
  Medicine* m_SpawnedMedicine = nullptr;
};

class MedicineStackHolder : public ItemSource {
 public:
  /// Seconds from its creation until it offers anything.
  static constexpr float kReadyDelay = 0.5f;

  std::vector<MedicineStack> m_MedicineStackHolder;
  MedicineType m_MedicineType{};
  bool m_StartsFull = false;
  Object* m_AiNursesMovePosition = nullptr;
  LabelEnum m_LabelMedicineCountEnum = LabelKind("WareHouseMedicineCountLabel");
  Object* m_LabelMedicineCountEnumPosition = nullptr;

  /// The item of the highest filled slot.
  Medicine* MedicinePickUp() override;
  /// A shelf is filled with its own kind only.
  const MedicineType* OnlyKind() const override { return &m_MedicineType; }
  void TakeMedicine(Medicine& item);
  /// Flies the item into the first empty slot; check ReturnIsNeededMedicine first.
  void AddMedicine(Medicine& item);

  int Count() const;
  bool IsMedicine() const { return Count() > 0; }
  bool IsEmpty() const { return Count() == 0; }
  int ReturnHowMuchNeedMedicine() const { return static_cast<int>(m_MedicineStackHolder.size()) - Count(); }
  bool ReturnIsNeededMedicine() const { return ReturnHowMuchNeedMedicine() > 0; }
  MedicineType ReturnMedicineType() const { return m_MedicineType; }
  Object* ReturnAiNurseMovePosition() const { return m_AiNursesMovePosition; }

  void DisableLabelCount();
  void DisableLabelCountAfterDataLoad();

  void OnCreate() override;

 private:
  void RefreshLabel();

  Ref<Label> m_LabelMedicineCount;
  bool m_StackIsReady = false;
};

}  // namespace bedside
