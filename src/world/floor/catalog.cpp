#include "world/floor/catalog.h"

#include "world/floor/reachability.h"
#include "world/prefabs/doctor.h"
#include "world/prefabs/doors.h"
#include "world/prefabs/foundation.h"
#include "world/prefabs/rewards.h"
#include "world/prefabs/storage.h"
#include "world/prefabs/ward_machines.h"

namespace bedside {

const Catalog& TheCatalog() {
  static const Catalog catalog = [] {
    Catalog all;
    RegisterFoundation(all);
    RegisterDoctor(all);
    RegisterStorage(all);
    RegisterWardMachines(all);
    RegisterDoors(all);
    RegisterRewards(all);
    all.rules.push_back(CheckReachability);
    return all;
  }();
  return catalog;
}

}  // namespace bedside
