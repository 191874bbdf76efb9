#include "game/items/desk.h"
#include "game/items/medicine.h"
#include "game/items/medicine_holder.h"
#include "game/staff/pharmacy_worker.h"
#include "room_test.h"

namespace bedside {
namespace {

class PharmacyTest : public RoomTest {};

TEST_F(PharmacyTest, ThePharmacyWorkerFillsEachDeskWithItsOwnKindAFewAtATimeAndThenWaitsAtHome) {
  PlayRoom(FloorFile("pharmacy"));
  auto& worker = The<AIPharmacyWorkerController>();
  const MedicineHolder& hands = *FixtureNamed("pharmacist").GetInChildren<MedicineHolder>();
  TableMedicineHolder& pills = The<TableMedicineHolder>("pill_desk");
  TableMedicineHolder& syrups = The<TableMedicineHolder>("syrup_desk");

  // He takes no more than his share at each stand, within his hands, and places only a desk's own kind on it.
  size_t most = 0;
  Await(
      "both desks full",
      [&] {
        most = std::max(most, hands.ReturnMedicineList().size());
        return !pills.IsEmptyMedicinePlaceSlot() && !syrups.IsEmptyMedicinePlaceSlot();
      },
      600);
  EXPECT_LE(most, static_cast<size_t>(2 * worker.m_OneMedicinePickUpCapacity));
  for (TableMedicineHolder* desk : {&pills, &syrups}) {
    EXPECT_EQ(desk->ReturnEmptyPlaceCount(), 0);
    while (Medicine* item = desk->ReturnMedicine()) {
      EXPECT_EQ(item->ReturnMedicineType(), desk->ReturnMedicineType());
      item->OnMedicineReturnToPool();
    }
  }

  // Emptied, they are stocked again; full again, he goes home with nothing left over.
  Await(
      "both desks full again", [&] { return !pills.IsEmptyMedicinePlaceSlot() && !syrups.IsEmptyMedicinePlaceSlot(); },
      600);
  Run(10);
  EXPECT_TRUE(hands.IsEmpty());
  EXPECT_LT(Distance(worker.object(), worker.Home()), 0.3f);
  EXPECT_EQ(worker.State(), AIPharmacyWorkerController::PharmacyStates::CheckIsNeedMedicine);
}

}  // namespace
}  // namespace bedside
