/// The stack of items that the doctor or a worker carries in front of him.
#pragma once

#include <vector>

#include "game/items/medicine.h"

namespace bedside {

class Animator;
struct OverrideSet;
struct SpetcialUpgrade;

/// It refuses nothing: whoever adds an item checks for room first, with HasRoomFor.
class MedicineHolder : public Component {
 public:
  static constexpr float MEDICINE_LERP_TIME = 0.3f;

  int m_MaxMedicineHold = 3;  ///< In slot space.
  Animator* m_Animator = nullptr;
  const OverrideSet* m_DefaultAnimator = nullptr;
  const OverrideSet* m_CarryMedicineAnimator = nullptr;
  bool m_IsPlayer = false;
  Object* m_XRootObject = nullptr;  ///< The doctor's stack hangs under this while he rides a boost.

  Event<> m_DisableObject;  ///< An item was added.
  Event<> m_ActiveObject;   ///< The stack has become empty.
  Event<> m_Changed;        ///< An item has landed or was removed.

  /// Puts the item on top and flies it there. The result is a short timer to chain on.
  Tween AddMedicine(Medicine& item);
  /// The item stays a child of the holder until the caller moves it on.
  void RemoveMedicineFromList(Medicine& item);

  /// The lowest item of that kind, or null.
  Medicine* ReturnMedicineByType(MedicineType type) const;
  bool IsHolderHaveThisMedicine(MedicineType type) const { return ReturnMedicineByType(type) != nullptr; }
  /// Bottom first. Copy it to remove items while going through it.
  const std::vector<Medicine*>& ReturnMedicineList() const { return m_MedicineList; }
  bool IsEmpty() const { return m_MedicineList.empty(); }
  /// In the world: the top of the highest item, or the hands while they hold nothing.
  Vec3 Top() const;

  /// The slot space in use. An ingredient fills the whole stack.
  int ReturnIntCount() const;
  int ReturnEmptySpaceCount() const { return m_MaxMedicineHold - ReturnIntCount(); }
  bool IsEmptySlot() const { return ReturnEmptySpaceCount() > 0; }
  /// An ingredient goes only into empty hands.
  bool HasRoomFor(const Medicine& item) const;
  void SetMaxMedicineCapacity(int capacity) { m_MaxMedicineHold = capacity; }

  /// Shows or hides what is carried, for while the hands are busy.
  void EnableDisableMedicineObjects(bool shown);
  bool IsAnimationEnded() const { return m_Medicine == nullptr; }

  void ActivateSpetcialUpgrade(const SpetcialUpgrade& upgrade);
  void DisableSpetcialUpgrade(const SpetcialUpgrade& upgrade);

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  Vec3 ReturnYHighIndex(size_t index) const;
  void AnimateMedicinePickup();
  void Land();
  void Restack();
  /// The box that keeps others' labels off the stack, if it has one, around its items.
  void FitKeepOut();

  std::vector<Medicine*> m_MedicineList;
  bool isEnableMedicineInList = true;

  Medicine* m_Medicine = nullptr;  ///< In flight, and so the top one.
  float medicineAnimTime = 0;
  // The flight's pose in the world, which does not follow the carrier.
  Vec3 flightPosition_{0};
  Quat flightRotation_ = kNoRotation;

  // As created, for when a boost ends.
  Object* m_RootObject = nullptr;
  const OverrideSet* m_DefaultAnimatorDefault = nullptr;
  const OverrideSet* m_CarryMedicineAnimatorDefault = nullptr;
  Vec3 m_DefaultPosition{0};
  Quat m_DefaultRotation = kNoRotation;
};

}  // namespace bedside
