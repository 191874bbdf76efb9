/// A worker with a stack in his hands, who takes items one at a time and bins what nobody wants.
#pragma once

#include <functional>

#include "game/foundation/medicine_type.h"
#include "game/hud/label_kind.h"
#include "game/staff/worker.h"

namespace bedside {

class Label;
class Medicine;
class MedicineHolder;
class MedicinePickUpPosition;
class MedicineStackHolder;
class Trash;

class Carrier : public Worker {
 public:
  MedicineHolder* m_MedicineHolder = nullptr;
  Trash* m_TrashBox = nullptr;
  // For one who shows what he lacks.
  LabelEnum m_LabelEnum{};
  Object* m_LabelPosition = nullptr;

  std::string Describe() const final;

 protected:
  using Worker::Worker;

  void ApplyUpgrade(UpgradeType kind, float value) override;

  /// Takes the item on offer, and calls `then` when he is ready for the next. False when nothing is on offer or he is
  /// still busy with the last.
  bool PickUp(MedicinePickUpPosition& spot, std::function<void()> then);
  bool PickUp(MedicineStackHolder& shelf, std::function<void()> then);
  bool IsPickingUp() const { return m_MedicinePickUpSequence.IsActive(); }

  bool IsCarrying() const;
  /// Of the lowest item; he must carry something.
  MedicineType CarriedType() const;
  /// Takes the lowest item of that kind off the stack, for him to hand on; null when he has none.
  Medicine* Unload(MedicineType type);
  /// Throws the lowest item, if there is one, into the bin. True when his hands are empty.
  bool ThrowAwayOne();

  /// The bubble over his head, with the icon of what he lacks or with none.
  void ShowLack(MedicineType type);
  void ShowLack();
  void HideLack();

 private:
  void Stack(Medicine& item, std::function<void()> then);

  Tween m_MedicinePickUpSequence;
  Ref<Label> m_Label;
};

}  // namespace bedside
