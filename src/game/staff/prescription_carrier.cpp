/*
 * Carries medicines to patients by prescription: ChoosePatient reserves one, PlanFetch finds a
 * source, Fetch takes from it and Give hands over. MedicineNeeded is the state that the steps fall
 * back to whenever a plan is used up or fails. The patient may leave at any moment, so steps ask
 * Prescription() again, and null means that nobody is left to serve. What is then still carried
 * goes to another patient, to a shelf or into the bin. m_PacientTreatment, reserved_, line_ and
 * the two source pointers are shared by the steps.
 */
#include "game/staff/prescription_carrier.h"

#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/machines/machine.h"
#include "game/staff/takers.h"

namespace bedside {
namespace {

constexpr float kWaitAtMachineSeconds = 3;

}  // namespace

void PrescriptionCarrier::ChoosePatient() {
  // Gives back her last reservation first; otherwise IsNurseComing would rule out that same
  // patient below.
  SetPatient(nullptr);
  // Patients in turn, from the one after her last: a ward's chairs fill again as soon as they are free, and taken
  // from the top the last of them would wait for ever while the others keep her busy.
  m_PacientTreatment = NextInTurn(m_PacientTreatmentList, nextAsked_, [this](const IPatientTreatment& patient) {
    return !patient.IsNurseComing() && !patient.IsPatientHealthy() &&
           HasLine(patient, [this](const auto& line) { return IsOpen(line) && HasStock(line.m_MedicineType); });
  });
  if (!m_PacientTreatment) return WaitForWork();
  // Tells other carriers to pass this patient over; reserved_ records that the mark is hers to
  // take back.
  m_PacientTreatment->NurseComing(true);
  reserved_ = true;
  HideLack();
  Go(MedicineNeeded);
}

void PrescriptionCarrier::PlanFetch() {
  if (!Prescription()) return IsCarrying() ? FindAnotherTaker() : Go(FindDiagnozeZone);
  // A source left over from the last plan would call off every fetch of this one.
  m_MedicineStackHolder = nullptr;
  m_MedicinePickUpPosition = nullptr;
  // Shelves are tried before machines, and neither when her stack is full. If nothing can be
  // fetched, she delivers what she has, or looks for a patient again when she has nothing.
  if (m_MedicineHolder->IsEmptySlot() && (PlanShelfFetch() || PlanMachineFetch())) return;
  IsCarrying() ? GoToPatient(*m_PacientTreatment) : Go(FindDiagnozeZone);
}

void PrescriptionCarrier::Fetch() {
  if (!Prescription()) {
    SetPatient(nullptr);
    return IsCarrying() ? GoBin(DropMedicine) : Go(FindDiagnozeZone);
  }
  // Asked before the source is checked, so that a source emptied during a pick-up does not call
  // that pick-up off.
  if (IsPickingUp()) return;
  if (SourceRanDry()) return Go(MedicineNeeded);
  if (!MovoToTarget()) return;

  MedicineRequirement& line = (*Prescription())[line_];
  // The line is copied as it stood before the pick-up; the count in the prescription goes up only
  // if PickUp accepts.
  const auto then = [this, asTaken = line] { AfterFetching(asTaken); };
  if (m_MedicineStackHolder ? PickUp(*m_MedicineStackHolder, then) : PickUp(*m_MedicinePickUpPosition, then)) {
    ++line.m_MedicineAiTake;
  }
}

void PrescriptionCarrier::AfterFetching(MedicineRequirement line) {
  if (State() != TakeMedicine || !Prescription()) return;  // The patient left meanwhile.
  const std::vector<MedicineRequirement>& lines = *Prescription();
  // The copy predates the raised count: if it holds 0 and the prescription now says 1, the test
  // below must see 1. The other fields stay as they were at the taking.
  line.m_MedicineAiTake = lines[line_].m_MedicineAiTake;
  // With the line still open and a slot free she keeps her state, and the next pass of Fetch takes
  // another from the same source.
  if (!IsOpen(line) || !m_MedicineHolder->IsEmptySlot()) Go(MedicineNeeded);
}

void PrescriptionCarrier::Give() {
  if (!Prescription()) return FindAnotherTaker();
  IPatientTreatment& patient = *m_PacientTreatment;
  // She hands over nothing more while the patient is still being given the last item.
  if (!MovoToTarget() || patient.IsMedicineGiving()) return;

  const auto fits = [&](const Medicine& item) {
    return patient.ReturnPacientRecept()->StillNeeds(item.ReturnMedicineType());
  };
  // One item a pass; the lines below run only when nothing she carries could be handed over.
  if (HandFirst(patient, fits, Tally::Before)) return;
  if (!IsCarrying()) return Go(HasLine(patient, IsOpen) ? MedicineNeeded : FindDiagnozeZone);
  // She still carries something, but none of it fits this patient, so he is released before she
  // puts it away.
  SetPatient(nullptr);
  PutAway();
}

// Looks for a patient with an open line for something in her stack. Those reserved by a carrier
// are left out, and the one found is not reserved in turn.
void PrescriptionCarrier::FindAnotherTaker() {
  SetPatient(nullptr);
  if (!IsCarrying()) return Go(FindDiagnozeZone);
  IPatientTreatment* taker = FirstOf(m_PacientTreatmentList, [this](const IPatientTreatment& patient) {
    return !patient.IsNurseComing() && HasLine(patient, [this](const auto& line) {
      return IsOpen(line) && m_MedicineHolder->IsHolderHaveThisMedicine(line.m_MedicineType);
    });
  });
  taker ? GoToPatient(*taker) : PutAway();
}

void PrescriptionCarrier::Drop() {
  // Leftovers are offered on every pass, even on the way to the bin, so a patient who comes to
  // need one turns her round.
  if (OfferLeftovers() || !MovoToTarget()) return;
  while (IsCarrying()) ThrowAwayOne();
  Go(FindDiagnozeZone);
}

std::vector<MedicineRequirement>* PrescriptionCarrier::Prescription() const {
  return m_PacientTreatment ? LinesOf(*m_PacientTreatment) : nullptr;
}

// The release has to come before the pointer changes, since it goes to the old patient. reserved_
// may be true only while m_PacientTreatment is set, because the pointer is not checked here.
void PrescriptionCarrier::SetPatient(IPatientTreatment* patient) {
  if (std::exchange(reserved_, false)) m_PacientTreatment->NurseComing(false);
  m_PacientTreatment = patient;
}

void PrescriptionCarrier::GoToPatient(IPatientTreatment& patient) {
  // Going to the patient she already has keeps the reservation; SetPatient would drop it.
  if (&patient != m_PacientTreatment) SetPatient(&patient);
  Go(GiveMedicineToPatient, patient.ReturnAiMovingPosition());
}

bool PrescriptionCarrier::OfferLeftovers() {
  // Takes the items in the order of her stack and goes to the first patient with a line free for
  // one. On true the state has already changed, so callers must return at once.
  for (const Medicine* item : m_MedicineHolder->ReturnMedicineList()) {
    IPatientTreatment* taker = FirstOf(m_PacientTreatmentList, [item](const IPatientTreatment& patient) {
      return HasLine(patient, [item](const auto& line) {
        return line.m_MedicineType == item->ReturnMedicineType() && IsFreeForLeftovers(line);
      });
    });
    if (!taker) continue;
    GoToPatient(*taker);
    return true;
  }
  return false;
}

std::string PrescriptionCarrier::Activity() const {
  if (State() != FindDiagnozeZone) return ErrandWorker::Activity();
  // PlanFetch clears the shelf, so in the waiting state one that is set stands for the medicine
  // she lacks.
  return m_MedicineStackHolder ? "waiting for " + std::string(NameOf(m_MedicineStackHolder->m_MedicineType))
                               : "waiting for a patient whose medicine is on a shelf";
}

void PrescriptionCarrier::WaitForWork() {
  const auto show = [this](const MedicineStackHolder& shelf) { ShowLack(shelf.m_MedicineType); };
  WaitAt(m_MedicineStackHolderList, m_MedicineStackHolder, RanOut, show, &MedicineStackHolder::m_AiNursesMovePosition);
}

bool PrescriptionCarrier::PlanShelfFetch() {
  const auto stocked = [this](MedicineType type) { return StockedShelf(type); };
  return FetchFrom(m_MedicineStackHolder, stocked, &MedicineStackHolder::m_AiNursesMovePosition);
}

bool PrescriptionCarrier::PlanMachineFetch() {
  const std::vector<MedicineRequirement>& lines = *Prescription();
  // line_ is left at the line chosen, which Fetch and AfterFetching then index. After a false
  // return it equals the number of lines and must not be used.
  for (line_ = 0; line_ < lines.size(); ++line_) {
    const MedicineType wanted = lines[line_].m_MedicineType;
    // An upgraded medicine is one that a machine of hers lays out; its recipe says what it is made from.
    const auto makes = [&](const MedicinePickUpPosition* output) { return output->ReturnType() == wanted; };
    // Passes over lines that are closed and medicines that none of these outputs yields.
    if (!IsOpen(lines[line_]) || std::ranges::none_of(m_SpetcialMedicinePickUpPositions, makes)) continue;

    m_MedicinePickUpPosition = OutputOf(m_SpetcialMedicinePickUpPositions, wanted);
    if (m_MedicinePickUpPosition) {
      Go(TakeMedicine, m_MedicinePickUpPosition->m_AiMovePosition);
      return true;
    }
    IMachine* machine =
        MachineFor(wanted, m_MachineList, m_SpetcialMedicinePickUpPositions, m_MedicineStackHolderList, Holds);
    if (machine) {
      m_Machine = machine;
      Go(WichIngridientToTake);
      return true;
    }
  }
  return false;
}

bool PrescriptionCarrier::SourceRanDry() const {
  return (m_MedicineStackHolder && m_MedicineStackHolder->IsEmpty()) ||
         (m_MedicinePickUpPosition && !m_MedicinePickUpPosition->object().IsActive());
}

void PrescriptionCarrier::ChooseIngredient() {
  m_MedicineStackHolder = SourceFor(*m_Machine, m_MedicineStackHolderList, Holds);
  // No shelf can supply the machine now, so the whole plan is made again.
  if (!m_MedicineStackHolder) return Go(MedicineNeeded);
  m_IngridiantType = m_MedicineStackHolder->m_MedicineType;
  Go(TakeIngridient, m_MedicineStackHolder->m_AiNursesMovePosition);
}

void PrescriptionCarrier::FetchIngredient() {
  const auto machine = [this] { return m_Machine->ReturnAiMovePosition(); };
  if (!FetchOne(*m_MedicineStackHolder, PutIngridiant, machine)) Go(MedicineNeeded);
}

void PrescriptionCarrier::FeedMachine() {
  // Holds her at the machine after feeding; the callback lowers the flag before it moves her on,
  // so that the next errand can feed again.
  if (m_IsSpetcialIngridiantAdd || !MovoToTarget()) return;
  if (!Feed(*m_Machine, m_IngridiantType)) return Go(MedicineNeeded);
  m_IsSpetcialIngridiantAdd = true;
  After(kWaitAtMachineSeconds, [this] {
    m_IsSpetcialIngridiantAdd = false;
    Go(MedicineNeeded);
  });
}

void PrescriptionCarrier::PlaceLeftovers() {
  // A patient comes before a shelf, and the bin is the last resort.
  if (OfferLeftovers()) return;
  StockOrBin(m_MedicineStackHolderList, m_MedicineStackHolder, PutMedicineBackIntoStack, DropMedicine);
}

void PrescriptionCarrier::PutBack() {
  if (!MovoToTarget()) return;
  // Emptied on reading, so that the shelf she has just filled is not taken for one she waits at.
  MedicineStackHolder& shelf = *std::exchange(m_MedicineStackHolder, nullptr);
  Stock(shelf, shelf.m_MedicineType);
  Go(IsCarrying() ? WhereToPutMedicine : FindDiagnozeZone);
}

MedicineStackHolder* PrescriptionCarrier::StockedShelf(MedicineType type) const {
  return FirstOf(m_MedicineStackHolderList, [type](const MedicineStackHolder& shelf) { return Stocks(shelf, type); });
}

}  // namespace bedside
