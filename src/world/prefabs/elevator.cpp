/*
 * Ties the floors together through money earned while away. Before the fixtures are built, a
 * manager step reads the table of floors into OfflineManager and creates the elevator's panel and
 * button. The elevator fixture then picks these up, and once the rest of the floor is in place
 * LinkEarnings connects the money piles and the entry that starts the earnings. CheckElevator
 * refuses floors on which this chain could not lead to the next floor.
 */
#include "world/prefabs/elevator.h"

#include "engine/animation/animator.h"
#include "engine/core/content_path.h"
#include "engine/model/model.h"
#include "game/economy/elevator.h"
#include "game/economy/offline_earnings.h"
#include "game/economy/sidebar_buttons.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/scene_loader.h"
#include "game/items/rug_plane.h"
#include "game/progression/progression_manager.h"
#include "game/rooms/elevator_doors.h"
#include "game/rooms/money_pile.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/floor/floor_scenes.h"
#include "world/prefabs/parts.h"
#include "world/progression/entry.h"
#include "world/screens/elevator_screen.h"
#include "world/screens/hud.h"

namespace bedside {
namespace {

// Reads one floor's row. The multiplier is required, while a missing bill counts as 1.
OfflineManager::OfflineMoney ReadEarnings(const ContentNode& floor) {
  OfflineManager::OfflineMoney money;
  money.m_RewardMultiplaier = floor["multiplier"].As<float>();
  money.m_OneMoneyValue = floor["bill"].Or(1);
  for (const ContentNode& row : floor["earnings"].Items()) {
    row.CheckKeys({"playing", "away", "cap"});
    money.m_MoneyLimits.push_back({row["playing"].As<int>(), row["away"].As<float>(), row["cap"].As<int>()});
    if (money.m_MoneyLimits.back().m_MaxMoney < 1) row.Fail("a cap is positive");
  }
  // One row more than there are levels, because the state before the first level is done has a row
  // too: with 5 levels there must be 6 rows.
  if (money.m_MoneyLimits.size() != kLevelsPerFloor + 1) {
    floor["earnings"].Fail("there is one row for the start and one for each level, or the next floor never opens");
  }
  return money;
}

// Fills OfflineManager and the panel's list in the same pass, in order of floor number, so floor 3
// is at index 2 in both. LinkEarnings relies on that when it asks for a level by index.
void AddEarningsAndPanel(Floor& floor) {
  const ContentNode table = ContentNode::Load(ContentPath("tables/floors.yaml"));
  auto& offline = floor.AddSharedManager<OfflineManager>();
  floor.The<GameManager>().m_OfflineManager = &offline;
  std::vector<FloorData> floors;
  for (int number = 1, count = FloorCount(); number <= count; ++number) {
    const ContentNode row = table[std::to_string(number)];
    row.CheckKeys({"name", "multiplier", "bill", "earnings", "event"});
    offline.m_OfflineMoney.push_back(ReadEarnings(row));
    // True for the floor being built and false for the others.
    offline.m_OfflineMoney.back().m_SelectFloor = number == floor.Number();
    // The key is made of the scene's name, a slash and the class's name, so renaming either one
    // changes where the progress is looked for.
    offline.m_OfflineMoney.back().m_ProgressionRecord =
        FloorSceneName(number) + "/" + TypeName(typeid(GameProgressionManager));
    offline.m_OfflineMoney.back().m_ProgressionComponent = TypeName(typeid(GameProgressionManager));
    floors.push_back({number, FloorSceneName(number), row["name"].As<std::string>()});
  }
  ElevatorPanel& panel = AddElevatorScreen(floors, floor.Number(), offline);
  floor.The<SidebarButtons>().elevatorButton = &AddElevatorButton(floor.The<Hud>(), panel).object();
}

/// The entry that `offline.after` names, or else the floor's first money zone.
const Entry* FirstEarningEntry(const Floor& floor) {
  const ContentNode id = floor.File()["offline"]["after"];
  for (const Entry& entry : floor.The<FloorTable>().entries) {
    // With an id given, the entry of that id is taken whether or not it is a zone; without one,
    // the first zone in table order is taken.
    if (id ? entry.id == id.As<std::string>() : entry.IsZone()) return &entry;
  }
  // A wrong id is an error in the floor's file. A floor with no id and no zone is allowed and
  // gives null, which both callers check.
  if (id) id.Fail("there is no entry \"" + id.As<std::string>() + "\"");
  return nullptr;
}

// Runs last, since it gathers money piles and entries that other steps create. A `piles` list
// limits the tips to the piles it names; without one, the floor's ClientPayMoney are all used. A
// floor with no earning entry simply leaves m_UnlockableItem unset.
void LinkEarnings(Floor& floor) {
  const ContentNode section = floor.File()["offline"];
  if (section) section.CheckKeys({"after", "piles"});
  auto& offline = floor.The<OfflineManager>();
  offline.costumerTips =
      section.Has("piles") ? floor.LinkAll<ClientPayMoney>(section["piles"]) : floor.All<ClientPayMoney>();
  if (const Entry* entry = FirstEarningEntry(floor)) {
    if (const auto* item = entry->object->Get<UnlockableItem>()) offline.m_UnlockableItem = &item->object();
  }
  // Floor numbers start at 1 and the list at 0, so floor 2 asks for index 1.
  floor.The<GameProgressionManager>().m_LevelKeptElsewhere = [&offline, index = floor.Number() - 1] {
    return offline.ReturnLevel(index);
  };
}

// Expects the panel, the offline earnings and the sidebar to be on the floor already, so the
// managers have to run before the fixtures are built. The pad, the trigger and the doorstep share
// one place in front of the shaft.
void BuildElevator(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kShaft{2.5f, 1.1f}, kDoorstep{0, 1.35f}, kDoorstepSize{1.6f, 1.3f}, kCabinDoor{0.6f, 1.1f};
  Object& root = fixture.root;
  Object& shaft = root.AddChild("Shaft");
  shaft.Add<Model>("elevator");
  Floor::Block(shaft, kShaft);

  auto& elevator = root.Add<ElevatorController>();
  elevator.floorNumber = floor.Number();
  elevator.doors = &shaft.Add<Animator>("elevator");
  elevator.barrier = &root.AddChild("Barrier").Add<Model>("elevator_tape").object();
  elevator.pad = &AddPad(root, kDoorstep, kDoorstepSize, "elevator_arrows");
  // The whole pad is switched off through its parent, not just the plane that AddPad returns.
  elevator.pad->object().Parent()->SetActive(false);
  Object& doorstep = floor.AddSpot(fixture, root, "Doorstep", kDoorstep);
  // A child of its own, so that it can stay off while the doorstep goes on serving as the place
  // where people come out.
  Object& trigger = doorstep.AddChild("Trigger");
  trigger.SetActive(false);
  AddTrigger(trigger, "Elevator", kDoorstepSize);
  elevator.elevatorTrigger = &trigger.Add<ElevatorTrigger>();
  elevator.elevatorPanel = &floor.The<ElevatorPanel>();
  elevator.offline = &floor.The<OfflineManager>();
  elevator.sidebar = &floor.The<SidebarButtons>();
  elevator.hudButton = &floor.The<ActivateElevatorUIButton>();

  auto& positions = root.Add<ElevatorOutInPositions>();
  // Both at the door, where the mesh runs: those who leave step in from beside the doorstep.
  positions.m_InMovePosition = &floor.AddSpot(fixture, root, "Cabin", kCabinDoor);
  positions.m_OutMovePosition = &doorstep;
}

// The ground floor may do without an elevator, but floor 2 and above must have one. An elevator
// also requires an entry that starts the earnings, and that entry must belong to level 0, the
// first. A floor 1 with neither elevator nor zone passes.
void CheckElevator(Floor& floor) {
  const ContentNode& file = floor.File();
  const auto elevators = std::ranges::count(floor.Fixtures(), "elevator", &Fixture::prefab);
  const Entry* entry = FirstEarningEntry(floor);
  floor.Require(elevators <= 1, file, "a floor has one elevator at most");
  floor.Require(elevators > 0 || floor.Number() == 1, file, "an upper floor needs an elevator to leave by");
  floor.Require(!entry || entry->level == 0, file["offline"],
                "offline earnings begin with an entry of the first level");
  floor.Require(entry || elevators == 0, file, "without offline earnings the next floor never opens: it needs a zone");
}

}  // namespace

void RegisterElevator(Catalog& catalog) {
  catalog.managers.push_back(AddEarningsAndPanel);
  catalog.prefabs["elevator"] = {{}, BuildElevator};
  // Reading the section just queues the work, because the things it links may not have been built
  // yet.
  catalog.sections.push_back({"offline", [](Floor& floor) { floor.Last([&floor] { LinkEarnings(floor); }); }});
  catalog.rules.push_back(CheckElevator);
}

}  // namespace bedside
