/// The panel of the upgrade stations.
#pragma once

namespace bedside {

class LocalUpgradePanel;

LocalUpgradePanel& AddUpgradeScreen();

}  // namespace bedside
