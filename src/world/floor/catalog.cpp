#include "world/floor/catalog.h"

#include "world/floor/reachability.h"
#include "world/prefabs/foundation.h"

namespace bedside {

const Catalog& TheCatalog() {
  static const Catalog catalog = [] {
    Catalog all;
    RegisterFoundation(all);
    all.rules.push_back(CheckReachability);
    return all;
  }();
  return catalog;
}

}  // namespace bedside
