/*
 * Finds sources for a prescription, either a shelf or a machine's output, and has a machine
 * supplied when the medicine must first be made. The machine errand runs through ChooseIngredient,
 * FetchIngredient and FeedMachine, and then returns to MedicineNeeded to plan afresh. Leftovers go
 * to a patient first, then to a shelf or the bin.
 */
#include "game/staff/nurse.h"

#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/machines/machine.h"
#include "game/staff/takers.h"

namespace bedside {
namespace {

constexpr float kWaitAtMachineSeconds = 3;

}  // namespace

std::string AiNurseWorkerController::Activity() const {
  // Only the waiting state has a text of its own; there a shelf in m_MedicineStackHolder is the
  // one waited for.
  if (State() != FindDiagnozeZone) return ErrandWorker::Activity();
  return m_MedicineStackHolder ? "waiting for " + std::string(NameOf(m_MedicineStackHolder->m_MedicineType))
                               : "waiting for a patient whose medicine is on a shelf";
}

void AiNurseWorkerController::WaitForWork() {
  const auto show = [this](const MedicineStackHolder& shelf) { ShowLack(shelf.m_MedicineType); };
  WaitAt(m_MedicineStackHolderList, m_MedicineStackHolder, RanOut, show, &MedicineStackHolder::m_AiNursesMovePosition);
}

bool AiNurseWorkerController::PlanShelfFetch() {
  const auto stocked = [this](MedicineType type) { return StockedShelf(type); };
  return FetchFrom(m_MedicineStackHolder, stocked, &MedicineStackHolder::m_AiNursesMovePosition);
}

bool AiNurseWorkerController::PlanMachineFetch() {
  const std::vector<MedicineRequirement>& lines = *Prescription();
  // The loop runs on the member line_, so on success it still marks the line that the errand is
  // for.
  for (line_ = 0; line_ < lines.size(); ++line_) {
    const MedicineType wanted = lines[line_].m_MedicineType;
    // An upgraded medicine is one that a machine of hers lays out; its recipe says what it is made from.
    const auto makes = [&](const MedicinePickUpPosition* output) { return output->ReturnType() == wanted; };
    if (!IsOpen(lines[line_]) || std::ranges::none_of(m_SpetcialMedicinePickUpPositions, makes)) continue;

    // What already lies at an output is taken before a machine is set to work.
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

// Tests whichever source is set; a null one never counts as dry.
bool AiNurseWorkerController::SourceRanDry() const {
  return (m_MedicineStackHolder && m_MedicineStackHolder->IsEmpty()) ||
         (m_MedicinePickUpPosition && !m_MedicinePickUpPosition->object().IsActive());
}

void AiNurseWorkerController::ChooseIngredient() {
  m_MedicineStackHolder = SourceFor(*m_Machine, m_MedicineStackHolderList, Holds);
  if (!m_MedicineStackHolder) return Go(MedicineNeeded);
  // The type is kept apart from the shelf because FeedMachine needs it later.
  m_IngridiantType = m_MedicineStackHolder->m_MedicineType;
  Go(TakeIngridient, m_MedicineStackHolder->m_AiNursesMovePosition);
}

void AiNurseWorkerController::FetchIngredient() {
  const auto machine = [this] { return m_Machine->ReturnAiMovePosition(); };
  if (!FetchOne(*m_MedicineStackHolder, PutIngridiant, machine)) Go(MedicineNeeded);
}

void AiNurseWorkerController::FeedMachine() {
  // The flag is up during the wait of 3 seconds; without it each pass would feed the machine and
  // start another wait.
  if (m_IsSpetcialIngridiantAdd || !MovoToTarget()) return;
  if (!Feed(*m_Machine, m_IngridiantType)) return Go(MedicineNeeded);
  m_IsSpetcialIngridiantAdd = true;
  After(kWaitAtMachineSeconds, [this] {
    m_IsSpetcialIngridiantAdd = false;
    Go(MedicineNeeded);
  });
}

void AiNurseWorkerController::PlaceLeftovers() {
  if (OfferLeftovers()) return;
  StockOrBin(m_MedicineStackHolderList, m_MedicineStackHolder, PutMedicineBackIntoStack, DropMedicine);
}

void AiNurseWorkerController::PutBack() {
  if (!MovoToTarget()) return;
  // The shelf is cleared as it is read, or Activity would name its medicine as one she waits for.
  MedicineStackHolder& shelf = *std::exchange(m_MedicineStackHolder, nullptr);
  Stock(shelf, shelf.m_MedicineType);
  // Whatever the shelf did not take goes through the choice of a place again.
  Go(IsCarrying() ? WhereToPutMedicine : FindDiagnozeZone);
}

MedicineStackHolder* AiNurseWorkerController::StockedShelf(MedicineType type) const {
  return FirstOf(m_MedicineStackHolderList, [type](const MedicineStackHolder& shelf) { return Stocks(shelf, type); });
}

}  // namespace bedside
