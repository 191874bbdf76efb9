/// The warehouse worker carries the machines' products to the shelf that lacks most.
#pragma once

#include "game/staff/carrier.h"

namespace bedside {

class AIWarehouseWorkerController final : public Carrier {
 public:
  AIWarehouseWorkerController()
      : Carrier({.scope = Scope::STORAGE_WORKER,
                 .global = kCapacity | kWalk,
                 .local = kCapacity | kWalk,
                 .saved = true,
                 .hireBurst = true}) {}

  // Each in order of priority. What is not bought yet is passed over.
  std::vector<MedicinePickUpPosition*> m_MedicinePickUpPositions;
  std::vector<MedicineStackHolder*> m_MedicineStackHolders;  ///< One of each kind.
  /// Where he stands while he shows which machine has nothing for him.
  Object* m_NeedMedicineMovePosition = nullptr;

 private:
  enum class AiWareHouseStates {
    FindNeededMedicineToStack,
    TakeMedicine,
    WhereToPutMedicine,
    PutMedicine,
    DropMedicine
  };
  using enum AiWareHouseStates;

  void Work() override;
  std::string Activity() const override;

  void PlanTrip();
  void WaitForProducts();
  void Take();
  void ChooseShelf();
  void Put();

  MedicinePickUpPosition* BestOutput() const;
  MedicinePickUpPosition* IdleOutput() const;

  AiWareHouseStates m_AiWareHouseStates = FindNeededMedicineToStack;
  MedicinePickUpPosition* m_MedicinePickUpPosition = nullptr;
  MedicinePickUpPosition* m_MedicineNeedPickUpPosition = nullptr;  ///< The one whose product his bubble shows.
  MedicineStackHolder* m_MedicineStackHolder = nullptr;
  int m_HowMuchTakeMedicine = 0;
  int m_MedicinePicked = 0;
};

}  // namespace bedside
