/// An upgrade station of the ground floor, and its panel in each of its states.
#include "engine/io/preferences.h"
#include "engine/navigation/nav_agent.h"
#include "game/currency/wallet.h"
#include "game/foundation/game_manager.h"
#include "game/player/player_controller.h"
#include "game/progression/local_upgrade_panel.h"
#include "game/progression/progression_manager.h"
#include "game/staff/worker.h"
#include "playtest/bot/launch.h"
#include "playtest/gallery/gallery.h"

namespace bedside {
namespace {

// One page walks the upgrade panel through its states in a single running game, so the steps build
// on each other: workers hired, money added and levels raised for one shot are still there in the
// next. The saved preferences are written before the launch so that the game starts from them. The
// stations are used by index, up to the fifth.
const GalleryPage kUpgrades("upgrades", [](Studio& studio) {
  Preferences::SetString("GameManager", R"({"GameManager":{"IsFirstPlay":"False","IsVideoRewardDisable":"True"}})");
  LaunchGame(R"({"version":"gallery","game_config":{"SeparateWorkersAndPlayerUpgrades":1}})");
  studio.Run(5);
  const auto shoot = [&](const std::string& name) {
    studio.Run(2);
    studio.Shoot(name);
  };
  const auto& stations = Find<GameProgressionManager>()->m_LocalUpgradeManagers;
  LocalUpgradePanel& panel = *LocalUpgradePanel::Instance();
  PlayerController& doctor = *PlayerController::Instance();
  // The navigation agent is off while the position is set, so that it neither resists the jump nor
  // walks the doctor back.
  doctor.m_NavMeshAgent->SetEnabled(false);
  doctor.object().SetPosition(stations[0]->object().Position() + Vec3(2, 0, 0));
  doctor.m_NavMeshAgent->SetEnabled(true);
  shoot("upgrade_station");
  stations[0]->ActivatePanel();
  shoot("upgrades_empty");

  const std::vector<Worker*> workers = FindAll<Worker>(Search::IncludeInactive);
  // The first station to list somebody, with only one worker hired.
  GameProgressionManager::m_Level = 1;
  for (Worker* worker : workers) {
    worker->ActivateInGameStart();
    // Workers are started one by one until some station lists anybody. Those started on the way
    // stay active, and the first listing ends the loop after its shot.
    const auto listing = std::ranges::find_if(stations, [](auto* station) { return !station->Listed().empty(); });
    if (listing == stations.end()) continue;
    (*listing)->ActivatePanel();
    shoot("upgrades_short");
    break;
  }

  // This also covers the workers already started by the loop above.
  for (Worker* worker : workers) worker->ActivateInGameStart();
  Wallet().AddMoney(650);
  GameProgressionManager::m_Level = 1;
  stations[1]->ActivatePanel();
  // The repeated label raises walking speed by two levels, against one for capacity, so the panel
  // shows unequal progress.
  for (const char* label : {"office_nurse_walk_speed", "office_nurse_walk_speed", "office_nurse_capacity"}) {
    stations[1]->IncreaseUpgradeLevel(label);
  }
  shoot("upgrades");
  App().Resize({540, 1260});
  // Taking the advertisement reward as often as it is allowed brings on the cooling down state
  // that the last shot is named for.
  for (int take = 0; take < LocalUpgradePanel::kAdCashTakes; ++take) panel.GiveRewardWatchAD();
  GameProgressionManager::m_Level = 4;
  stations[4]->ActivatePanel();
  shoot("upgrades_cooling_down_tall");
});

}  // namespace
}  // namespace bedside
