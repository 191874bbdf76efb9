/*
 * Sends the worker round from machine to output and back: he finds a machine that lacks an
 * ingredient, fetches it and feeds it in. The steps hand over by switching state, with m_Machine
 * and Ingridiant holding the choice between them. A machine that took all he carried is asked for
 * its next short line before he looks for another.
 */
#include "game/staff/lab_worker.h"

#include "engine/core/random.h"
#include "game/items/pick_up_position.h"

namespace bedside {

std::string AiMiniLabWorkerController::Activity() const {
  if (!Ingridiant) return "waiting for a machine to want something";
  const std::string ingredient(NameOf(Ingridiant->m_IngridiantType));
  switch (State()) {
    case TakeIngridient: return "fetching " + ingredient;
    case PutIngridiant:
    case DropMedicine: return ErrandWorker::Activity();
    default: return "looking for " + ingredient;
  }
}

void AiMiniLabWorkerController::ChooseMachine() {
  WalkHome();
  // FirstOf takes the first match, so without the shuffle the front of the list would always win.
  Random::Shuffle(m_MachineList);
  // The line that made the machine the choice is the one to fetch for: a machine of two recipes shows them in turn,
  // so asking it again could show the other one, which may lack nothing.
  const IgridiantNeeded* line = nullptr;
  const Object* machine = FirstOf(m_MachineList, [&line](const Object& each) {
    return each.IsActive() && (line = ShortLine(*each.Get<IMachine>()));
  });
  if (!machine) return;
  m_Machine = machine->Get<IMachine>();
  FetchFor(line);
}

// A null line and a line without an output both end in a new search.
void AiMiniLabWorkerController::FetchFor(const IgridiantNeeded* line) {
  m_IngridiantTaked = 0;
  Ingridiant = line;
  m_MedicinePickUpPosition = Ingridiant ? OutputOf(m_MedicinePickUpPositions, Ingridiant->m_IngridiantType) : nullptr;
  if (m_MedicinePickUpPosition) m_Target = m_MedicinePickUpPosition->m_AiMovePosition;
  Switch(m_MedicinePickUpPosition ? TakeIngridient : FindMachineNeededToStackIngridient);
}

void AiMiniLabWorkerController::Take() {
  if (!Reached()) return;
  if (!m_MedicinePickUpPosition->object().IsActive())
    return IsCarrying() ? GoToMachine() : Switch(FindMachineNeededToStackIngridient);
  PickUp(*m_MedicinePickUpPosition, [this] {
    // With a need of 5 and 2 already in the machine, the first item leaves 2 lacking and the third
    // leaves 0, which sends him off.
    const int lacking = Ingridiant->m_IngridiantNeed - Ingridiant->m_IngridiantSum - ++m_IngridiantTaked;
    if (lacking <= 0 || !m_MedicineHolder->IsEmptySlot()) GoToMachine();
  });
}

void AiMiniLabWorkerController::FeedMachine() {
  if (!MovoToTarget()) return;
  const MedicineType type = Ingridiant->m_IngridiantType;
  if (Feed(*m_Machine, type)) {
    // While he still carries something he stays in this state and feeds again on the next pass.
    if (!IsCarrying()) Switch(WichIngridientToTake);
  } else if (!m_Machine->IsGivingIngridient(type)) {
    GoBin(DropMedicine);
  }
}

}  // namespace bedside
