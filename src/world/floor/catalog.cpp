#include "world/floor/catalog.h"

#include "world/floor/layout_rules.h"
#include "world/floor/reachability.h"
#include "world/prefabs/art_music.h"
#include "world/prefabs/births.h"
#include "world/prefabs/boosts.h"
#include "world/prefabs/cafe.h"
#include "world/prefabs/child_machines.h"
#include "world/prefabs/child_rooms.h"
#include "world/prefabs/doctor.h"
#include "world/prefabs/doors.h"
#include "world/prefabs/elevator.h"
#include "world/prefabs/emergency.h"
#include "world/prefabs/foundation.h"
#include "world/prefabs/offers.h"
#include "world/prefabs/office.h"
#include "world/prefabs/operation.h"
#include "world/prefabs/patients.h"
#include "world/prefabs/prosthesis.h"
#include "world/prefabs/reception.h"
#include "world/prefabs/rehabilitation.h"
#include "world/prefabs/rewards.h"
#include "world/prefabs/siren.h"
#include "world/prefabs/staff.h"
#include "world/prefabs/storage.h"
#include "world/prefabs/surgery_machines.h"
#include "world/prefabs/therapy.h"
#include "world/prefabs/therapy_machines.h"
#include "world/prefabs/toilet.h"
#include "world/prefabs/ultrasound.h"
#include "world/prefabs/upgrade_station.h"
#include "world/prefabs/ward.h"
#include "world/prefabs/ward_machines.h"
#include "world/prefabs/xray.h"
#include "world/progression/intro.h"
#include "world/progression/progression.h"
#include "world/progression/tasks.h"
#include "world/screens/debug_screen.h"

namespace bedside {

const Catalog& TheCatalog() {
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
    RegisterOffice(all);
    RegisterWard(all);
    RegisterXray(all);
    RegisterChildRooms(all);
    RegisterOperation(all);
    RegisterBirths(all);
    RegisterProsthesis(all);
    RegisterTherapy(all);
    RegisterArtMusic(all);
    RegisterUltrasound(all);
    RegisterRehabilitation(all);
    RegisterToilet(all);
    RegisterCafe(all);
    RegisterReception(all);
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
    all.rules.push_back(CheckReachability);
    all.rules.push_back(CheckLayout);
    return all;
  }();
  return catalog;
}

}  // namespace bedside
