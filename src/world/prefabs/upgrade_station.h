/// The prefab `upgrade_station`, its panel and its content rules.
#pragma once

namespace bedside {

struct Catalog;

void RegisterUpgradeStations(Catalog& catalog);

}  // namespace bedside
