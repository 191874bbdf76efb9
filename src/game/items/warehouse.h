/// The registry of the store's stands and the rooms' shelves, through which workers find where to fetch and to fill.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/foundation/medicine_type.h"

namespace bedside {

class MedicinePickUpPosition;
class MedicineStackHolder;

/// Announces a stand as one of the store's.
class MedicinePickUpWareHouse : public Component {
 public:
  static inline Event<MedicinePickUpPosition&> m_AddMedicinePickUpPositionToList;

  MedicinePickUpPosition* m_MedicinePickUpPosition = nullptr;

  void OnFirstFrame() override { m_AddMedicinePickUpPositionToList(*m_MedicinePickUpPosition); }
};

/// Announces the shelves of one room.
class RoomMedicineStackHolder : public Component {
 public:
  static inline Event<RoomMedicineStackHolder&> m_MedicineRoomHolderAddToList;

  std::vector<MedicineStackHolder*> m_MedicineStackHolder;

  const std::vector<MedicineStackHolder*>& ReturnMedicineStackHolder() const { return m_MedicineStackHolder; }

  void OnFirstFrame() override { m_MedicineRoomHolderAddToList(*this); }
};

class WareHouseManager : public Component {
 public:
  void AddToMedicinePickUpList(MedicinePickUpPosition& spot) { m_MedicinePickUpList.push_back(&spot); }
  void AddToMedicineHoldList(RoomMedicineStackHolder& room) { m_MedicineStackHolderList.push_back(&room); }

  /// The first room with a shelf that needs items, or null.
  RoomMedicineStackHolder* ReturnRoomMedicineStackHolder() const;
  /// The first stand that gives that kind, or null.
  MedicinePickUpPosition* ReturnMedicinePickUpPosition(MedicineType type) const;

  void OnEnable() override;

 private:
  std::vector<MedicinePickUpPosition*> m_MedicinePickUpList;
  std::vector<RoomMedicineStackHolder*> m_MedicineStackHolderList;
};

}  // namespace bedside
