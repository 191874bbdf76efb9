/*
 * Checks, once a floor's staff are linked, that what they are asked for can reach them. CheckStaff
 * goes through the fixtures and hands each controller it finds to the check for its kind. The
 * nurse's check is the longest chain: from her places to their recipe tables, to a shelf of hers,
 * to a warehouse worker who fills it, and to a source that runs without the player. The checks
 * read the lists that the staff builders fill, so they must run after the deferred linking.
 */
#include "world/prefabs/staff_rules.h"

#include <set>

#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/machines/machine_line.h"
#include "game/machines/recipe_machine.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/office.h"
#include "game/rooms/rehabilitation.h"
#include "game/rooms/station.h"
#include "game/rooms/treatment.h"
#include "game/staff/cleaner.h"
#include "game/staff/first_of.h"
#include "game/staff/lab_worker.h"
#include "game/staff/nurse.h"
#include "game/staff/rehabilitation_doctor.h"
#include "game/staff/roaming_doctor.h"
#include "game/staff/warehouse_worker.h"
#include "world/floor/floor.h"

namespace bedside {
namespace {

using Sources = std::vector<MedicinePickUpPosition*>;

// Compares addresses, so it finds this very object and not one that is merely alike.
template <class List, class T>
bool Lists(const List& list, const T* entry) {
  return std::ranges::find(list, entry) != list.end();
}

// Compares the type that each source returns, so the list must hold no null pointers.
bool Offers(const Sources& sources, MedicineType type) {
  return std::ranges::count(sources, type, &MedicinePickUpPosition::ReturnType) > 0;
}

/// What the recipes of her places name, as far as the floor has a source for it: no other is ever prescribed.
std::set<MedicineType> AskedOf(Floor& floor, const AiNurseWorkerController& nurse) {
  const Sources sources = floor.All<MedicinePickUpPosition>();
  std::set<MedicineType> asked;
  // The predicate accepts any place, so places that are not yet in use count as well.
  for (const Recept* table : TablesOf(floor, nurse, [](const Treatment&) { return true; })) {
    for (const PacientTreatmentRecept& recipe : table->m_PacientTreatmentRecept) {
      for (const MedicineRequirement& line : recipe.m_Medicine) {
        // A medicine without a source on this floor is left out, so no shelf is demanded for it.
        if (Offers(sources, line.m_MedicineType)) asked.insert(line.m_MedicineType);
      }
    }
  }
  return asked;
}

/// It is a stand, or the output of a machine that a lab worker feeds.
bool RunsByItself(Floor& floor, const MedicinePickUpPosition& source) {
  const MachineLine* line = source.object().GetInParents<MachineLine>();
  // No line above the source means a stand, which needs nobody. Otherwise some lab worker has to
  // list the line's machine.
  return !line || FirstOf(floor.All<AiMiniLabWorkerController>(), [line](const AiMiniLabWorkerController& worker) {
    return Lists(worker.m_MachineList, &line->machine->object());
  });
}

// One and the same worker must list the shelf and have a fitting source. If one worker lists the
// shelf and another has the source, nothing would be carried between them and the shelf does not
// count.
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
    // The shelf must be on her own list. If her recipes name two medicines and she lists a stocked
    // shelf for one, the check fails for the other and names it.
    floor.Require(FirstOf(nurse.m_MedicineStackHolderList, serves), fixture.node,
                  "a nurse needs a shelf of " + std::string(NameOf(medicine)) +
                      " that a warehouse worker stocks, from a machine that a lab worker feeds");
  }
}

void CheckWarehouseWorker(Floor& floor, const Fixture& fixture, const AIWarehouseWorkerController& worker) {
  std::set<MedicineType> kinds;
  for (const MedicineStackHolder* shelf : worker.m_MedicineStackHolders) {
    // insert() reports false for a kind already in the set, so the second shelf of one kind fails,
    // even if it is another shelf.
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
    // Both cases become a list of pointers to recipes, so one loop serves them: a RecipeMachine
    // gives all of its recipes, another machine its single ingredient list.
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
  // No paper passes, since a cleaner without toilets has none.
  floor.Require(!paper || paper->ReturnType() == MedicineType::Toilet_Paper, fixture.node,
                "a cleaner's `paper` is a stand of Toilet_Paper");
}

void CheckRoamingDoctor(Floor& floor, const Fixture& fixture, const RoamingDoctor& doctor) {
  floor.Require(!doctor.m_MedicineMachines.empty(), fixture.node, "a doctor who walks between stations needs stations");
  // none_of holds for an empty list, so a doctor without stations breaks the first rule and not
  // this one as well.
  floor.Require(std::ranges::none_of(
                    doctor.m_MedicineMachines,
                    [](const IMedicineMachine* station) { return station->ReturnAiMovingPosition() == nullptr; }),
                fixture.node, "each of his stations needs a place for him to stand");
}

/// He brings his beds what the stand offers, and nothing else; so their recipes must all be made of it.
void CheckRehabDoctor(Floor& floor, const Fixture& fixture, const AiRehabilitationDoctorController& doctor) {
  const MedicinePickUpPosition* source = doctor.m_MedicinePickUpPositions;
  floor.Require(source && !doctor.m_PacientTreatmentList.empty(), fixture.node,
                "a rehabilitation doctor needs beds and a stand to fetch from");
  // The loop below reads the source's type, so a missing source ends the check here.
  if (!source) return;
  for (const GypsumRebilitationManager* room : floor.All<GypsumRebilitationManager>()) {
    const bool serves = FirstOf(room->m_RebilitationTreatment, [&](const RebilitationTreatment& bed) {
      // His list holds interface pointers, so the bed is converted to one before the comparison.
      return Lists(doctor.m_PacientTreatmentList, static_cast<const IPatientTreatment*>(&bed));
    });
    // One bed of his is enough for the room's whole table to be checked, because the beds of a
    // room share it.
    if (!serves) continue;
    for (const PacientTreatmentRecept& recipe : room->m_Recep->m_PacientTreatmentRecept) {
      for (const MedicineRequirement& line : recipe.m_Medicine) {
        floor.Require(line.m_MedicineType == source->ReturnType(), fixture.node,
                      "a rehabilitation doctor's stand offers what his beds prescribe, and they prescribe " +
                          std::string(NameOf(line.m_MedicineType)));
      }
    }
  }
}

}  // namespace

std::set<const Recept*> TablesOf(Floor& floor, const AiNurseWorkerController& nurse,
                                 const std::function<bool(const Treatment&)>& inUse) {
  // Membership is tested first, so `inUse` is asked about her places and no others.
  const auto isHers = [&](const Treatment& place) {
    return Lists(nurse.m_PacientTreatmentList, &place) && inUse(place);
  };
  std::set<const Recept*> tables;
  for (const Treatment* place : floor.All<Treatment>()) {
    // A place has its table on its own object or above it. The set keeps a table shared by several
    // places once.
    if (isHers(*place)) tables.insert(place->object().GetInParents<Recept>());
  }
  for (const DoctorDiagnozeManager* office : floor.All<DoctorDiagnozeManager>()) {
    // An office holds its table itself, and one of its places being hers is enough to add it.
    if (FirstOf(office->m_PacientTreamentList, isHers)) tables.insert(office->m_Recep);
  }
  // A place or office without a table has put a null in the set; callers read through the entries,
  // so it is taken out.
  tables.erase(nullptr);
  return tables;
}

void CheckStaff(Floor& floor) {
  for (const Fixture& fixture : floor.Fixtures()) {
    const Object& root = fixture.root;
    // The cafe's waitress is checked with her counters.
    const auto* nurse = root.Get<AiNurseWorkerController>();
    // The exact type is compared because Get also finds classes derived from the nurse, and those
    // are skipped here. The null test must come first, as typeid throws on a dereferenced null
    // pointer of a polymorphic class.
    if (nurse && typeid(*nurse) == typeid(AiNurseWorkerController)) CheckNurse(floor, fixture, *nurse);
    if (auto* worker = root.Get<AIWarehouseWorkerController>()) CheckWarehouseWorker(floor, fixture, *worker);
    if (auto* worker = root.Get<AiMiniLabWorkerController>()) CheckLabWorker(floor, fixture, *worker);
    if (auto* cleaner = root.Get<AiCleanerController>()) CheckCleaner(floor, fixture, *cleaner);
    // Found by the base class, so this one line covers both the prosthesis doctor and the
    // rehabilitation trainer.
    if (auto* doctor = root.Get<RoamingDoctor>()) CheckRoamingDoctor(floor, fixture, *doctor);
    if (auto* doctor = root.Get<AiRehabilitationDoctorController>()) CheckRehabDoctor(floor, fixture, *doctor);
  }
}

}  // namespace bedside
