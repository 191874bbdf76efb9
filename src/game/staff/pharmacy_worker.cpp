/*
 * Stocks desks in two rounds: he first fetches for one route after another, and places only when
 * no further route can be reserved. CheckIsNeedMedicine and CheckToPlaceMedicineIntoTable each
 * pick a route, and the two steps between them walk there and move the items. A route's m_Taked
 * flag links the rounds: it is set on reserving and cleared on setting out for the desk.
 */
#include "game/staff/pharmacy_worker.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/items/desk.h"
#include "game/items/medicine.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"

namespace bedside {

namespace {

// Counts by kind, whichever route the items were fetched for.
int Carried(const MedicineHolder& stack, MedicineType kind) {
  return static_cast<int>(std::ranges::count(stack.ReturnMedicineList(), kind, &Medicine::ReturnMedicineType));
}

}  // namespace

void AIPharmacyWorkerController::CheckIsNeedMedicine() {
  for (MedicinePickUpHold& route : m_MedicinePickUpHold) {
    if (route.m_Taked || !route.m_TableMedicineHolder->IsEmptyMedicinePlaceSlot()) continue;
    m_TargetMedicinePickUpHold = &route;
    route.m_Taked = true;
    m_HowMuchTakedMedicineOneIndex = 0;
    return Go(Step::GoToTakeMedicine, route.m_MedicinePickUpPosition->m_AiMovePosition);
  }
  // Reached only when no route is left to reserve; the flag is reset here so that a finished round
  // does not start another.
  if (std::exchange(m_TakedMedicine, false)) return Switch(Step::CheckToPlaceMedicineIntoTable);
  WalkHome();
}

// The smallest of three limits. With a capacity of 2 and 1 taken here, 3 free places at the desk
// and 1 of its kind carried, and 4 free in the stack, it is min(1, 2, 4) = 1. It can fall below 0
// when he carries more of the kind than the desk has room for.
int AIPharmacyWorkerController::RoomForRoute() const {
  const TableMedicineHolder& desk = *m_TargetMedicinePickUpHold->m_TableMedicineHolder;
  const int forDesk = desk.ReturnEmptyPlaceCount() - Carried(*m_MedicineHolder, desk.ReturnMedicineType());
  return std::min({m_OneMedicinePickUpCapacity - m_HowMuchTakedMedicineOneIndex, forDesk,
                   m_MedicineHolder->ReturnEmptySpaceCount()});
}

void AIPharmacyWorkerController::GoToTakeMedicine() {
  if (!MovoToTarget()) return;
  MedicinePickUpPosition& output = *m_TargetMedicinePickUpHold->m_MedicinePickUpPosition;
  const bool full = RoomForRoute() <= 0;
  // He waits at the output for its first item, and takes no more than there is at hand once he has one.
  Medicine* offered = full || !output.object().IsActive() ? nullptr : output.MedicinePickUp();
  if (!full && !offered && m_HowMuchTakedMedicineOneIndex == 0) return;
  if (offered) {
    m_SinceLastPickUp += Time::Delta();
    // A speed of 2 means half a second between items; the time counts only while an item is on
    // offer.
    if (m_SinceLastPickUp < 1 / m_MedicinePickUpSpeed) return;
    m_SinceLastPickUp = 0;
    m_MedicineHolder->AddMedicine(*offered);
    output.TakeMedicine();
    // Must go up before RoomForRoute is asked again, which subtracts it.
    ++m_HowMuchTakedMedicineOneIndex;
    if (RoomForRoute() > 0) return;
  }
  if (m_HowMuchTakedMedicineOneIndex > 0) {
    m_TakedMedicine = true;
  } else {
    // He leaves with nothing, so the route is open to be reserved again.
    m_TargetMedicinePickUpHold->m_Taked = false;
  }
  Switch(Step::CheckIsNeedMedicine);
}

void AIPharmacyWorkerController::CheckToPlaceMedicineIntoTable() {
  // Goes backwards, so the last route reserved in the list is served first. Clearing the flag is
  // what brings this round to an end.
  for (auto route = m_MedicinePickUpHold.rbegin(); route != m_MedicinePickUpHold.rend(); ++route) {
    if (!route->m_Taked) continue;
    m_TargetMedicinePickUpHold = &*route;
    route->m_Taked = false;
    return Go(Step::GoToPlaceMedicine, route->m_TableMedicineHolder->ReturnMovePosition());
  }
  Switch(Step::CheckIsNeedMedicine);
}

void AIPharmacyWorkerController::GoToPlaceMedicine() {
  if (!MovoToTarget()) return;
  TableMedicineHolder& desk = *m_TargetMedicinePickUpHold->m_TableMedicineHolder;
  // Stops at a full desk or when he has no more of its kind; the rest stays in his stack.
  while (desk.IsEmptyMedicinePlaceSlot()) {
    Medicine* item = m_MedicineHolder->ReturnMedicineByType(desk.ReturnMedicineType());
    if (!item) break;
    m_MedicineHolder->RemoveMedicineFromList(*item);
    desk.AddMedicine(*item);
  }
  Switch(Step::CheckToPlaceMedicineIntoTable);
}

}  // namespace bedside
