/// The warehouse worker carries the machines' products to the shelf that lacks most.
#pragma once

#include "game/staff/errand.h"

namespace bedside {

enum class AiWareHouseStates { FindNeededMedicineToStack, TakeMedicine, WhereToPutMedicine, PutMedicine, DropMedicine };

class AIWarehouseWorkerController final : public ErrandWorker<AIWarehouseWorkerController, AiWareHouseStates> {
 public:
  AIWarehouseWorkerController()
      : ErrandWorker({.scope = Scope::STORAGE_WORKER,
                      .global = kCapacity | kWalk,
                      .local = kCapacity | kWalk,
                      .saved = true,
                      .hireBurst = true},
                     kJob, AiWareHouseStates::FindNeededMedicineToStack) {}

  // Each in order of priority. What is not bought yet is passed over.
  std::vector<MedicinePickUpPosition*> m_MedicinePickUpPositions;
  std::vector<MedicineStackHolder*> m_MedicineStackHolders;  ///< One of each kind.
  /// Where he stands while he shows which machine has nothing for him.
  Object* m_NeedMedicineMovePosition = nullptr;

 private:
  using enum AiWareHouseStates;

  std::string Activity() const override;

  void PlanTrip();
  void WaitForProducts();
  void Take();
  void ChooseShelf() { StockOrBin(m_MedicineStackHolders, m_MedicineStackHolder, PutMedicine, DropMedicine); }
  void Put();

  MedicinePickUpPosition* BestOutput() const;
  MedicinePickUpPosition* IdleOutput() const;

  static constexpr std::array<Row, 5> kJob = {{
      {FindNeededMedicineToStack, &AIWarehouseWorkerController::PlanTrip, ""},
      {TakeMedicine, &AIWarehouseWorkerController::Take, ""},
      {WhereToPutMedicine, &AIWarehouseWorkerController::ChooseShelf, "stocking a shelf"},
      {PutMedicine, &AIWarehouseWorkerController::Put, "stocking a shelf"},
      {DropMedicine, &AIWarehouseWorkerController::BinThen<FindNeededMedicineToStack>,
       "binning what no shelf has room for"},
  }};

  MedicinePickUpPosition* m_MedicinePickUpPosition = nullptr;
  MedicinePickUpPosition* m_MedicineNeedPickUpPosition = nullptr;  ///< The one whose product his bubble shows.
  MedicineStackHolder* m_MedicineStackHolder = nullptr;
  int m_HowMuchTakeMedicine = 0;
  int m_MedicinePicked = 0;
};

}  // namespace bedside
