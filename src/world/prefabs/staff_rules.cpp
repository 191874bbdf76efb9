#include "world/prefabs/staff_rules.h"

#include <set>

#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/machines/machine_line.h"
#include "game/machines/recipe_machine.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/office.h"
#include "game/rooms/treatment.h"
#include "game/staff/cleaner.h"
#include "game/staff/first_of.h"
#include "game/staff/lab_worker.h"
#include "game/staff/nurse.h"
#include "game/staff/warehouse_worker.h"
#include "world/floor/floor.h"

namespace bedside {
namespace {

using Sources = std::vector<MedicinePickUpPosition*>;

template <class List, class T>
bool Lists(const List& list, const T* entry) {
  return std::ranges::find(list, entry) != list.end();
}

bool Offers(const Sources& sources, MedicineType type) {
  return std::ranges::count(sources, type, &MedicinePickUpPosition::ReturnType) > 0;
}

/// What the recipes of her places name, as far as the floor has a source for it: no other is ever prescribed.
std::set<MedicineType> AskedOf(Floor& floor, const AiNurseWorkerController& nurse) {
  const Sources sources = floor.All<MedicinePickUpPosition>();
  std::set<MedicineType> asked;
  for (const Recept* table : TablesOf(floor, nurse, [](const Treatment&) { return true; })) {
    for (const PacientTreatmentRecept& recipe : table->m_PacientTreatmentRecept) {
      for (const MedicineRequirement& line : recipe.m_Medicine) {
        if (Offers(sources, line.m_MedicineType)) asked.insert(line.m_MedicineType);
      }
    }
  }
  return asked;
}

/// It is a stand, or the output of a machine that a lab worker feeds.
bool RunsByItself(Floor& floor, const MedicinePickUpPosition& source) {
  const MachineLine* line = source.object().GetInParents<MachineLine>();
  return !line || FirstOf(floor.All<AiMiniLabWorkerController>(), [line](const AiMiniLabWorkerController& worker) {
    return Lists(worker.m_MachineList, &line->machine->object());
  });
}

bool IsKeptStocked(Floor& floor, const MedicineStackHolder& shelf) {
  const auto supplies = [&](const MedicinePickUpPosition& source) {
    return source.ReturnType() == shelf.m_MedicineType && RunsByItself(floor, source);
  };
  return FirstOf(floor.All<AIWarehouseWorkerController>(), [&](const AIWarehouseWorkerController& worker) {
    return Lists(worker.m_MedicineStackHolders, &shelf) && FirstOf(worker.m_MedicinePickUpPositions, supplies);
  });
}

void CheckNurse(Floor& floor, const Fixture& fixture, const AiNurseWorkerController& nurse) {
  floor.Require(!nurse.m_PacientTreatmentList.empty(), fixture.node, "a nurse needs beds");
  for (const MedicineType medicine : AskedOf(floor, nurse)) {
    const auto serves = [&](const MedicineStackHolder& shelf) {
      return shelf.m_MedicineType == medicine && IsKeptStocked(floor, shelf);
    };
    floor.Require(FirstOf(nurse.m_MedicineStackHolderList, serves), fixture.node,
                  "a nurse needs a shelf of " + std::string(NameOf(medicine)) +
                      " that a warehouse worker stocks, from a machine that a lab worker feeds");
  }
}

void CheckWarehouseWorker(Floor& floor, const Fixture& fixture, const AIWarehouseWorkerController& worker) {
  std::set<MedicineType> kinds;
  for (const MedicineStackHolder* shelf : worker.m_MedicineStackHolders) {
    floor.Require(kinds.insert(shelf->m_MedicineType).second, fixture.node,
                  "a warehouse worker lists one shelf of each kind");
    floor.Require(Offers(worker.m_MedicinePickUpPositions, shelf->m_MedicineType), fixture.node,
                  "a warehouse worker needs a source of " + std::string(NameOf(shelf->m_MedicineType)));
  }
}

void CheckLabWorker(Floor& floor, const Fixture& fixture, const AiMiniLabWorkerController& worker) {
  for (const Object* machine : worker.m_MachineList) {
    // A machine with two recipes shows workers one at a time.
    const RecipeMachine* recipes = machine->Get<RecipeMachine>();
    const std::vector<const std::vector<IgridiantNeeded>*> all =
        recipes ? recipes->Recipes() : std::vector{&machine->Get<IMachine>()->ReturnIngridientList()};
    for (const std::vector<IgridiantNeeded>* recipe : all) {
      for (const IgridiantNeeded& line : *recipe) {
        floor.Require(Offers(worker.m_MedicinePickUpPositions, line.m_IngridiantType), fixture.node,
                      "a lab worker needs a source of " + std::string(NameOf(line.m_IngridiantType)));
      }
    }
  }
}

void CheckCleaner(Floor& floor, const Fixture& fixture, const AiCleanerController& cleaner) {
  const MedicinePickUpPosition* paper = cleaner.m_ToiletPaperPickUpPosition;
  floor.Require(!paper || paper->ReturnType() == MedicineType::Toilet_Paper, fixture.node,
                "a cleaner's `paper` is a stand of Toilet_Paper");
}

}  // namespace

std::set<const Recept*> TablesOf(Floor& floor, const AiNurseWorkerController& nurse,
                                 const std::function<bool(const Treatment&)>& inUse) {
  const auto isHers = [&](const Treatment& place) {
    return Lists(nurse.m_PacientTreatmentList, &place) && inUse(place);
  };
  std::set<const Recept*> tables;
  for (const Treatment* place : floor.All<Treatment>()) {
    if (isHers(*place)) tables.insert(place->object().GetInParents<Recept>());
  }
  for (const DoctorDiagnozeManager* office : floor.All<DoctorDiagnozeManager>()) {
    if (FirstOf(office->m_PacientTreamentList, isHers)) tables.insert(office->m_Recep);
  }
  tables.erase(nullptr);
  return tables;
}

void CheckStaff(Floor& floor) {
  for (const Fixture& fixture : floor.Fixtures()) {
    const Object& root = fixture.root;
    if (auto* nurse = root.Get<AiNurseWorkerController>()) CheckNurse(floor, fixture, *nurse);
    if (auto* worker = root.Get<AIWarehouseWorkerController>()) CheckWarehouseWorker(floor, fixture, *worker);
    if (auto* worker = root.Get<AiMiniLabWorkerController>()) CheckLabWorker(floor, fixture, *worker);
    if (auto* cleaner = root.Get<AiCleanerController>()) CheckCleaner(floor, fixture, *cleaner);
  }
}

}  // namespace bedside
