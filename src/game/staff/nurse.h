/// The nurse brings patients their medicines from the shelves, has upgraded ones made, and puts leftovers away. The
/// waitress is the same carrier with counters in place of shelves.
#pragma once

#include "game/staff/prescription_carrier.h"

namespace bedside {

class IMachine;

class AiNurseWorkerController : public PrescriptionCarrier {
 public:
  AiNurseWorkerController()
      : PrescriptionCarrier({.scope = Scope::NURSE,
                             .global = kCapacity | kWalk,
                             .local = kCapacity | kWalk,
                             .saved = true,
                             .hireBurst = true}) {}

  // Her sources in order of priority. What is not bought yet is passed over.
  std::vector<MedicineStackHolder*> m_MedicineStackHolderList;
  std::vector<Object*> m_MachineList;  ///< Upgrade machines: each object has an IMachine.
  std::vector<MedicinePickUpPosition*> m_SpetcialMedicinePickUpPositions;  ///< Their outputs, in the same order.

 protected:
  using PrescriptionCarrier::PrescriptionCarrier;

  bool HasStock(MedicineType type) const override { return StockedShelf(type) != nullptr; }
  void WaitForWork() override;
  bool PlanShelfFetch() override;
  bool SourceRanDry() const override;

 private:
  std::string Activity() const override;
  /// An upgraded medicine is one that a machine of hers lays out; she feeds the machine when none is laid out.
  bool PlanMachineFetch() override;
  void ChooseIngredient() override;
  void FetchIngredient() override;
  void FeedMachine() override;
  /// To another patient, else back on a shelf that lacks it, else into the bin.
  void PlaceLeftovers() override;
  void PutBack() override;

  MedicineStackHolder* StockedShelf(MedicineType type) const;

  IMachine* m_Machine = nullptr;
  MedicineType m_IngridiantType{};
  bool m_IsSpetcialIngridiantAdd = false;
};

}  // namespace bedside
