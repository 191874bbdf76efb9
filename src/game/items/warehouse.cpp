/*
 * Gathers stands and rooms as each announces itself on its first frame, and searches both lists in
 * order of arrival, so the earliest match wins. The lists hold bare pointers, and entries are only
 * ever added.
 */
#include "game/items/warehouse.h"

#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"

namespace bedside {

void WareHouseManager::OnEnable() {
  Listen(MedicinePickUpWareHouse::m_AddMedicinePickUpPositionToList, &WareHouseManager::AddToMedicinePickUpList);
  Listen(RoomMedicineStackHolder::m_MedicineRoomHolderAddToList, &WareHouseManager::AddToMedicineHoldList);
}

RoomMedicineStackHolder* WareHouseManager::ReturnRoomMedicineStackHolder() const {
  for (RoomMedicineStackHolder* room : m_MedicineStackHolderList) {
    // One needy shelf is enough to pick the room; which shelf it was is not passed on.
    if (std::ranges::any_of(room->m_MedicineStackHolder, &MedicineStackHolder::ReturnIsNeededMedicine)) return room;
  }
  return nullptr;
}

MedicinePickUpPosition* WareHouseManager::ReturnMedicinePickUpPosition(MedicineType type) const {
  const auto found = std::ranges::find(m_MedicinePickUpList, type, &MedicinePickUpPosition::ReturnType);
  return found == m_MedicinePickUpList.end() ? nullptr : *found;
}

}  // namespace bedside
