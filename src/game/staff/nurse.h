/// The nurse brings patients their medicines from the shelves, has upgraded ones made, and puts leftovers away. The
/// waitress is the same carrier with counters in place of shelves.
#pragma once

#include "game/staff/carrier.h"

namespace bedside {

class IMachine;
class IPatientTreatment;
struct MedicineRequirement;

class AiNurseWorkerController : public Carrier {
 public:
  enum class AiNurseStates {
    FindDiagnozeZone,
    MedicineNeeded,
    TakeMedicine,
    GiveMedicineToPatient,
    DropMedicine,
    WhereToPutMedicine,
    PutMedicineBackIntoStack,
    WichIngridientToTake,
    PutIngridiant,
    TakeIngridient,
  };

  AiNurseWorkerController()
      : Carrier({.scope = Scope::NURSE,
                 .global = kCapacity | kWalk,
                 .local = kCapacity | kWalk,
                 .saved = true,
                 .hireBurst = true}) {}

  // The lists of sources in order of priority; patients are served in turn. What is not bought yet is passed over.
  std::vector<IPatientTreatment*> m_PacientTreatmentList;
  std::vector<MedicineStackHolder*> m_MedicineStackHolderList;
  std::vector<Object*> m_MachineList;  ///< Upgrade machines: each object has an IMachine.
  std::vector<MedicinePickUpPosition*> m_SpetcialMedicinePickUpPositions;  ///< Their outputs, in the same order.
  AiNurseStates State() const { return m_AiNurseStates; }

 protected:
  using enum AiNurseStates;

  explicit AiNurseWorkerController(const Design& design) : Carrier(design) {}

  /// Items are still to be fetched for it.
  static bool IsOpen(const MedicineRequirement& line);

  // Where a member's sources differ from the nurse's shelves.
  /// Some source of hers holds an item of that kind.
  virtual bool HasStock(MedicineType type) const { return StockedShelf(type) != nullptr; }
  /// Nobody can be served: she waits at a source that has run out, or at home.
  virtual void WaitForWork();
  /// Sets out for the first open line of the prescription that a source of hers has in stock.
  virtual bool PlanShelfFetch();
  /// The source that she is walking to has nothing left for her.
  virtual bool SourceRanDry() const;
  /// Nobody takes what she carries.
  virtual void PutAway() { Go(WhereToPutMedicine); }

  void Go(AiNurseStates state, const Object* target = nullptr);
  /// Null while she has no patient, or the patient has left.
  std::vector<MedicineRequirement>* Prescription() const;

  size_t line_ = 0;       ///< Of the prescription: the one being fetched.
  size_t nextAsked_ = 0;  ///< In the list of patients: the one after her last.
  MedicineStackHolder* m_MedicineStackHolder = nullptr;
  MedicinePickUpPosition* m_MedicinePickUpPosition = nullptr;

 private:
  void Work() override;
  std::string Activity() const override;

  void ChoosePatient();
  void PlanFetch();
  bool PlanUpgradedFetch();
  void Fetch();
  /// `line` is as it was when the item was taken.
  void AfterFetching(MedicineRequirement line);
  void ChooseIngredient();
  void FetchIngredient();
  void FeedMachine();
  void Give();
  void FindAnotherTaker();
  void PlaceLeftovers();
  void PutBack();
  void Drop();

  void SetPatient(IPatientTreatment* patient);
  void GoToPatient(IPatientTreatment& patient);
  /// Sets out for a patient who can use something that she carries, if there is one.
  bool OfferLeftovers();
  MedicineStackHolder* StockedShelf(MedicineType type) const;
  MedicineStackHolder* IngredientShelf(const IMachine& machine) const;

  AiNurseStates m_AiNurseStates = FindDiagnozeZone;
  IPatientTreatment* m_PacientTreatment = nullptr;
  bool reserved_ = false;  ///< By her, and so hers to release.
  IMachine* m_Machine = nullptr;
  MedicineType m_IngridiantType{};
  bool m_IsSpetcialIngridiantAdd = false;
};

}  // namespace bedside
