/*
 * Builds the kiosks where a floor's workers are upgraded, and checks that the floor's content
 * places them sensibly. Building a station sets up its sign, trigger and prices at once, while a
 * deferred step reads its workers' upgrades and enters the station into the progression manager's
 * list, sorted by level. The content rule reads that list back, so it has to run after the
 * deferred steps. Levels of stations count from 1, those of progression entries from 0, and the
 * comparisons below rely on that.
 */
#include "world/prefabs/upgrade_station.h"

#include <set>

#include "engine/core/content_path.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/foundation/game_config.h"
#include "game/items/rug_plane.h"
#include "game/progression/local_upgrade_panel.h"
#include "game/progression/progression_manager.h"
#include "game/progression/purchase_zone.h"
#include "game/staff/worker.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/floor/room.h"
#include "world/prefabs/parts.h"
#include "world/progression/entry.h"
#include "world/screens/upgrade_screen.h"

namespace bedside {
namespace {

constexpr const char* kPrefab = "upgrade_station";

// The panel is saved under one fixed name, whereas each station is saved under its fixture's id.
void AddPanel(Floor& floor) { floor.MakeSaved(AddUpgradeScreen().object(), "LocalUpgradePanel"); }

/// The built-in ladder, which stands wherever the configured one has a gap.
std::vector<int> BuiltInPrices(int floor, int level) {
  // The map yields its prices in ascending key order and the keys are then dropped: keys 1, 2 and
  // 5 give a list of three prices at indices 0 to 2.
  std::vector<int> prices;
  for (const auto& [key, price] :
       FromJsonText<std::map<int, int>>(LocalUpgradePriceList(floor, level)(BuiltInConfig()))) {
    prices.push_back(price);
  }
  return prices;
}

LocalUpgradesManager::WorkerData ReadWorker(Floor& floor, const ContentNode& id) {
  const Fixture& fixture = floor.FixtureOf(id);
  // Loaded once, when the first worker is read, and shared by all later calls. Rows are found by
  // the worker's prefab, so workers of one prefab get the same upgrades.
  static const ContentNode table = ContentNode::Load(ContentPath("tables/local_upgrades.yaml"));
  const ContentNode rows = table[fixture.prefab];
  if (!rows) id.Fail("tables/local_upgrades.yaml has nothing for a " + fixture.prefab);
  LocalUpgradesManager::WorkerData worker{{}, &floor.Link<LocalWorkerUpgrade>(id)};
  for (const ContentNode& row : rows.Items()) {
    auto& upgrade = worker.upgradesDatabase.upgradesDatabase.emplace_back(UpgradesDatabase::UpgradeData::Read(row));
    // The fixture's id keeps labels apart for workers that share rows: `speed` becomes
    // `nurse_1_speed` for one and `nurse_2_speed` for the other.
    upgrade.upgradeLabel = fixture.id + "_" + upgrade.upgradeLabel;
  }
  return worker;
}

void BuildStation(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kDoorstep{0, 1.1f};
  Object& root = fixture.root;
  root.Add<LocalUpgradesHolder>();
  root.AddChild("Kiosk").Add<Model>("upgrade_station");
  Floor::Block(root, {1, 0.6f});
  ui::Canvas& sign = ui::AddWorldCanvas(root.AddChild("Sign", {0, 2.5f, 0}));
  ui::Image& star = ui::AddIcon(sign, ui::Center({0, 0}, {56, 56}), ui::kStarIcon);
  Object& done = *ui::AddBadge(sign, ui::Center({0, -32}, {62, 26}), "MAX", ui::kTeal).object().Parent();
  done.SetActive(false);

  Object& doorstep = floor.AddSpot(fixture, root, "Doorstep", kDoorstep);
  Collider& trigger = AddTrigger(doorstep, LocalUpgradesManager::kTag);
  Object& pad = *AddPad(root, kDoorstep, kPadSize, "upgrade_arrow").object().Parent();
  auto& station = doorstep.Add<LocalUpgradesManager>();
  // The fixture's id is the saved name, so renaming the fixture in content cuts the station off
  // from its earlier progress.
  floor.MakeSaved(doorstep, fixture.id);
  station.m_FloorNumber = floor.Number();
  station.m_Level = fixture["level"].As<int>();
  // Checked before the level is used to pick a price list; valid levels run from 1 to
  // kLevelsPerFloor inclusive.
  if (station.m_Level < 1 || station.m_Level > kLevelsPerFloor) fixture["level"].Fail("there is no such level");
  station.m_UpgradePriceList = BuiltInPrices(station.m_FloorNumber, station.m_Level);
  station.m_LevelText = &ui::AddText(star, ui::Center({0, -2}, {32, 28}), "", ui::kLabel.Sized(22));
  // Once everything is bought the station stops reacting, its pad goes and the badge appears. The
  // handler holds references to these objects, which are all part of the same fixture.
  station.m_OnMax.Add([&trigger, &pad, &done] {
    trigger.SetEnabled(false);
    pad.SetActive(false);
    done.SetActive(true);
  });

  // Put off so that a station may list workers that are built after it.
  floor.Later([&floor, &fixture, &station] {
    for (const ContentNode& id : fixture["workers"].Items())
      station.m_WorkerUpgradeData.push_back(ReadWorker(floor, id));
    auto& stations = floor.The<GameProgressionManager>().m_LocalUpgradeManagers;
    // Inserting at the upper bound keeps the list sorted whatever order the stations arrive in:
    // with levels 1 and 3 present, level 2 lands between them.
    stations.insert(std::ranges::upper_bound(stations, station.m_Level, {}, &LocalUpgradesManager::m_Level), &station);
  });
}

/// The level, from 1, in which the room can first be entered.
int LevelThatOpens(const FloorTable& table, const Room* room) {
  // The first entry that opens the room decides. An ordinary entry of level 0 gives station level
  // 1; a key room opens its room one level later, so the same entry would give 2.
  for (const Entry& entry : table.entries) {
    if (std::ranges::count(entry.opens, room) > 0) return entry.level + (entry.IsKeyRoom() ? 2 : 1);
  }
  // A room that no entry opens counts as open from the start.
  return 1;
}

// The strict comparison bridges the two ways of counting: for a station of level 2, entries of
// levels 0 and 1 qualify, which are its own level and the one before.
bool IsHiredBy(const FloorTable& table, const Object& worker, int level) {
  return std::ranges::any_of(table.entries, [&](const Entry& entry) {
    const auto* zone = entry.object->Get<PurchareArea>();
    return zone && zone->m_Worker == &worker && entry.level < level;
  });
}

/// A station's upgrades are stars that its level needs, so all of them must be on sale during that level.
void CheckStations(Floor& floor) {
  const FloorTable& table = floor.The<FloorTable>();
  const GameProgressionManager& progression = floor.The<GameProgressionManager>();
  const auto& stations = progression.m_LocalUpgradeManagers;
  // Lives outside the fixture loop, so it catches a worker repeated within one station as well as
  // one shared by two.
  std::set<const Object*> listed;
  for (const Fixture& fixture : floor.Fixtures()) {
    if (fixture.prefab != kPrefab) continue;
    const int level = fixture["level"].As<int>();
    // Checked for each station, the three conditions together allow only one station per level.
    // With three levels, stations at 1, 2 and 2 match in number, but level 2 is found twice and
    // fails. A floor without any station passes, as the loop finds nothing to check.
    floor.Require(stations.size() == progression.GetProgressLevels().size() && level <= std::ssize(stations) &&
                      std::ranges::count(stations, level, &LocalUpgradesManager::m_Level) == 1,
                  fixture.node, "each level has exactly one upgrade station");
    floor.Require(LevelThatOpens(table, fixture.room) == level, fixture.node,
                  "a station stands in a room that opens in its own level");
    for (const ContentNode& id : fixture["workers"].Items()) {
      const Object& worker = floor.FixtureOf(id).root;
      floor.Require(IsHiredBy(table, worker, level), id,
                    "a station lists only workers whom a money zone hires in its level or before");
      floor.Require(listed.insert(&worker).second, id, "a worker is listed by one station, once");
    }
  }
}

}  // namespace

void RegisterUpgradeStations(Catalog& catalog) {
  catalog.managers.push_back(AddPanel);
  catalog.prefabs[kPrefab] = {{"level", "workers"}, BuildStation};
  catalog.rules.push_back(CheckStations);
}

}  // namespace bedside
