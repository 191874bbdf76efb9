/// A carrier who fills patients' prescriptions line by line: he chooses a patient in turn, fetches each open line from
/// his sources, hands it over, and offers what is left to another patient before it goes back or into the bin. His
/// sources are shelves, and upgrade machines that he feeds when their outputs hold nothing; a member whose sources are
/// others says what they are and how he waits for them.
#pragma once

#include "game/staff/errand.h"
#include "game/staff/takers.h"

namespace bedside {

enum class NurseStep {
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

class PrescriptionCarrier : public ErrandWorker<PrescriptionCarrier, NurseStep> {
 public:
  using AiNurseStates = NurseStep;

  std::vector<IPatientTreatment*> m_PacientTreatmentList;  ///< Served in turn.
  // His sources in order of priority. What is not bought yet is passed over.
  std::vector<MedicineStackHolder*> m_MedicineStackHolderList;
  std::vector<Object*> m_MachineList;  ///< Upgrade machines: each object has an IMachine.
  std::vector<MedicinePickUpPosition*> m_SpetcialMedicinePickUpPositions;  ///< Their outputs, in the same order.

 protected:
  using enum NurseStep;

  explicit PrescriptionCarrier(const Design& design) : ErrandWorker(design, kJob, FindDiagnozeZone) {}

  std::string Activity() const override;

  // His sources.
  /// Some source of his holds an item of that kind.
  virtual bool HasStock(MedicineType type) const { return StockedShelf(type) != nullptr; }
  /// Nobody can be served: he waits at a source that has run out, or at home.
  virtual void WaitForWork();
  /// Sets out for the first open line of the prescription that a source of his has in stock.
  virtual bool PlanShelfFetch();
  /// Sets out to have an item of an open line made, when no source has one. An upgraded medicine is one that a machine
  /// of his lays out; he feeds the machine when none is laid out.
  virtual bool PlanMachineFetch();
  /// The source that he is walking to has nothing left for him.
  virtual bool SourceRanDry() const;
  /// Nobody takes what he carries.
  virtual void PutAway() { Go(WhereToPutMedicine); }
  /// To another patient, else back on a shelf that lacks it, else into the bin.
  virtual void PlaceLeftovers();

  /// Null while he has no patient, or the patient has left.
  std::vector<MedicineRequirement>* Prescription() const;
  /// Sets out for a patient who can use something that he carries, if there is one.
  bool OfferLeftovers();
  /// Sets out for the source that `stocked` finds for the first open line of the prescription, and keeps it in
  /// `source`; false when it finds none.
  template <class Source, class Find>
  bool FetchFrom(Source*& source, Find stocked, std::type_identity_t<Object * Source::*> stand) {
    const std::vector<MedicineRequirement>& lines = *Prescription();
    for (line_ = 0; line_ < lines.size(); ++line_) {
      source = IsOpen(lines[line_]) ? stocked(lines[line_].m_MedicineType) : nullptr;
      if (!source) continue;
      Go(NurseStep::TakeMedicine, source->*stand);
      return true;
    }
    return false;
  }

  size_t line_ = 0;       ///< Of the prescription: the one being fetched.
  size_t nextAsked_ = 0;  ///< In the list of patients: the one after his last.
  MedicineStackHolder* m_MedicineStackHolder = nullptr;
  MedicinePickUpPosition* m_MedicinePickUpPosition = nullptr;

 private:
  void ChoosePatient();
  void PlanFetch();
  void Fetch();
  /// `line` is as it was when the item was taken.
  void AfterFetching(MedicineRequirement line);
  void Give();
  void FindAnotherTaker();
  void Drop();

  void SetPatient(IPatientTreatment* patient);
  void GoToPatient(IPatientTreatment& patient);

  // Leftovers back on a shelf, and items made by a machine.
  void PutBack();
  void ChooseIngredient();
  void FetchIngredient();
  void FeedMachine();
  MedicineStackHolder* StockedShelf(MedicineType type) const;

  static constexpr const char* kFetching = "fetching medicine";
  static constexpr const char* kFeeding = "feeding an upgrade machine";
  static constexpr const char* kPuttingAway = "putting leftovers away";
  static constexpr std::array<Row, 10> kJob = {{
      {FindDiagnozeZone, &PrescriptionCarrier::ChoosePatient, ""},
      {MedicineNeeded, &PrescriptionCarrier::PlanFetch, kFetching},
      {TakeMedicine, &PrescriptionCarrier::Fetch, kFetching},
      {GiveMedicineToPatient, &PrescriptionCarrier::Give, "bringing medicine to a patient"},
      {DropMedicine, &PrescriptionCarrier::Drop, kPuttingAway},
      {WhereToPutMedicine, &PrescriptionCarrier::PlaceLeftovers, kPuttingAway},
      {PutMedicineBackIntoStack, &PrescriptionCarrier::PutBack, kPuttingAway},
      {WichIngridientToTake, &PrescriptionCarrier::ChooseIngredient, kFeeding},
      {PutIngridiant, &PrescriptionCarrier::FeedMachine, kFeeding},
      {TakeIngridient, &PrescriptionCarrier::FetchIngredient, kFeeding},
  }};

  IPatientTreatment* m_PacientTreatment = nullptr;
  bool reserved_ = false;  ///< By him, and so his to release.
  IMachine* m_Machine = nullptr;
  MedicineType m_IngridiantType{};
  bool m_IsSpetcialIngridiantAdd = false;
};

}  // namespace bedside
