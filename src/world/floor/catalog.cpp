/*
 * Puts together, once per run, the single catalog from which floors are built. The listed Register
 * functions run first, in an order that decides how managers and sections are created; then come
 * the families that registered themselves through a CatalogFamily, and last the two general rules.
 */
#include "world/floor/catalog.h"

#include <stdexcept>
#include <string>

#include "world/floor/layout_rules.h"
#include "world/floor/reachability.h"
#include "world/prefabs/boosts.h"
#include "world/prefabs/child_machines.h"
#include "world/prefabs/doctor.h"
#include "world/prefabs/doors.h"
#include "world/prefabs/elevator.h"
#include "world/prefabs/emergency.h"
#include "world/prefabs/foundation.h"
#include "world/prefabs/offers.h"
#include "world/prefabs/patients.h"
#include "world/prefabs/rewards.h"
#include "world/prefabs/siren.h"
#include "world/prefabs/staff.h"
#include "world/prefabs/storage.h"
#include "world/prefabs/surgery_machines.h"
#include "world/prefabs/therapy_machines.h"
#include "world/prefabs/upgrade_station.h"
#include "world/prefabs/ward_machines.h"
#include "world/progression/intro.h"
#include "world/progression/progression.h"
#include "world/progression/tasks.h"
#include "world/screens/debug_screen.h"

namespace bedside {

namespace {

using Families = std::map<std::string_view, void (*)(Catalog&), std::less<>>;

// The map lives inside a function so that it exists at its first use. CatalogFamily objects in
// other files may be constructed before this file's own globals would be.
Families& FamiliesThatAddThemselves() {
  static Families families;
  return families;
}

void AddFamilies(Catalog& all) {
  for (const auto& [name, add] : FamiliesThatAddThemselves()) {
    // The sizes before and after `add` show whether a family went beyond prefabs and rules.
    // Self-added families come in the order of their names, which can't stand in for a chosen
    // order.
    const std::size_t managers = all.managers.size();
    const std::size_t sections = all.sections.size();
    const std::size_t machines = all.machines.size();
    add(all);
    if (all.managers.size() != managers || all.sections.size() != sections || all.machines.size() != machines) {
      throw std::logic_error("The family \"" + std::string(name) +
                             "\" adds managers, sections or machines, whose order matters: list it in catalog.cpp");
    }
  }
}

}  // namespace

CatalogFamily::CatalogFamily(std::string_view name, void (*add)(Catalog&)) {
  // `emplace` leaves an existing entry alone and returns false, so a second family of the same
  // name is reported instead of being lost.
  if (!FamiliesThatAddThemselves().emplace(name, add).second) {
    throw std::logic_error("Two families of prefabs are named \"" + std::string(name) + "\"");
  }
}

const Catalog& TheCatalog() {
  // Built on the first call and fixed from then on, so a family must have registered itself before
  // anyone asks for the catalog.
  static const Catalog catalog = [] {
    Catalog all;
    RegisterFoundation(all);
    RegisterDoctor(all);
    RegisterStorage(all);
    RegisterWardMachines(all);
    RegisterTherapyMachines(all);
    RegisterSurgeryMachines(all);
    RegisterChildMachines(all);
    RegisterDoors(all);
    RegisterPatients(all);
    RegisterStaff(all);
    RegisterEmergency(all);
    RegisterIntro(all);
    RegisterProgression(all);
    RegisterRewards(all);
    RegisterUpgradeStations(all);
    RegisterBoosts(all);
    RegisterOffers(all);
    RegisterElevator(all);
    RegisterSiren(all);
    RegisterTasks(all);
    RegisterDebugScreen(all);
    AddFamilies(all);
    all.rules.push_back(CheckReachability);
    all.rules.push_back(CheckLayout);
    return all;
  }();
  return catalog;
}

}  // namespace bedside
