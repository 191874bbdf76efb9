#include "game/staff/lab_worker.h"

#include "engine/core/random.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/trash.h"
#include "game/machines/machine.h"
#include "game/staff/first_of.h"

namespace bedside {
namespace {

const IgridiantNeeded* FirstShortLine(const IMachine& machine) {
  const std::vector<IgridiantNeeded>& recipe = machine.ReturnIngridientList();
  const auto line = std::ranges::find_if_not(recipe, &IgridiantNeeded::IsComplete);
  return line == recipe.end() ? nullptr : &*line;
}

}  // namespace

void AiMiniLabWorkerController::Work() {
  switch (m_AiWareHouseStates) {
    case FindMachineNeededToStackIngridient: return ChooseMachine();
    case WichIngridientToTake: return ChooseIngredient();
    case TakeIngridient: return Take();
    case PutIngridiant: return Feed();
    case DropMedicine:
      if (MovoToTarget() && ThrowAwayOne()) m_AiWareHouseStates = WichIngridientToTake;
  }
}

std::string AiMiniLabWorkerController::Activity() const {
  if (!Ingridiant) return "waiting for a machine to want something";
  const std::string ingredient(NameOf(Ingridiant->m_IngridiantType));
  switch (m_AiWareHouseStates) {
    case TakeIngridient: return "fetching " + ingredient;
    case PutIngridiant: return "feeding a machine";
    case DropMedicine: return "binning what the machine no longer wants";
    default: return "looking for " + ingredient;
  }
}

void AiMiniLabWorkerController::ChooseMachine() {
  WalkHome();
  Random::Shuffle(m_MachineList);
  // The line that made the machine the choice is the one to fetch for: a machine of two recipes shows them in turn,
  // so asking it again could show the other one, which may lack nothing.
  const IgridiantNeeded* line = nullptr;
  const Object* machine = FirstOf(m_MachineList, [&line](const Object& each) {
    return each.IsActive() && (line = FirstShortLine(*each.Get<IMachine>()));
  });
  if (!machine) return;
  m_Machine = machine->Get<IMachine>();
  FetchFor(line);
}

void AiMiniLabWorkerController::ChooseIngredient() { FetchFor(FirstShortLine(*m_Machine)); }

void AiMiniLabWorkerController::FetchFor(const IgridiantNeeded* line) {
  m_IngridiantTaked = 0;
  Ingridiant = line;
  m_MedicinePickUpPosition = FirstOf(m_MedicinePickUpPositions, [this](const MedicinePickUpPosition& spot) {
    return Ingridiant && spot.object().IsActive() && spot.ReturnType() == Ingridiant->m_IngridiantType;
  });
  if (m_MedicinePickUpPosition) m_Target = m_MedicinePickUpPosition->m_AiMovePosition;
  m_AiWareHouseStates = m_MedicinePickUpPosition ? TakeIngridient : FindMachineNeededToStackIngridient;
}

void AiMiniLabWorkerController::Take() {
  if (!MovoToTarget() || IsPickingUp()) return;
  if (!m_MedicinePickUpPosition->object().IsActive()) {
    if (IsCarrying()) return GoToMachine();
    m_AiWareHouseStates = FindMachineNeededToStackIngridient;
    return;
  }
  PickUp(*m_MedicinePickUpPosition, [this] {
    const int lacking = Ingridiant->m_IngridiantNeed - Ingridiant->m_IngridiantSum - ++m_IngridiantTaked;
    if (lacking <= 0 || !m_MedicineHolder->IsEmptySlot()) GoToMachine();
  });
}

void AiMiniLabWorkerController::GoToMachine() {
  m_Target = m_Machine->ReturnAiMovePosition();
  m_AiWareHouseStates = PutIngridiant;
}

void AiMiniLabWorkerController::Feed() {
  if (!MovoToTarget()) return;
  const MedicineType type = Ingridiant->m_IngridiantType;
  if (m_Machine->IsNeededIngridiant(type)) {
    m_Machine->GiveIngridiant(*Unload(type));
    if (!IsCarrying()) m_AiWareHouseStates = WichIngridientToTake;
  } else if (!m_Machine->IsGivingIngridient(type)) {
    m_Target = m_TrashBox->m_AiMovePosition;
    m_AiWareHouseStates = DropMedicine;
  }
}

}  // namespace bedside
