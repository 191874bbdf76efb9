/// The children's floor's machines, in three rooms: waiting, fed, at work, laying and done.
#include "game/machines/child_machines.h"

#include <fmt/format.h>

#include "game/items/medicine.h"
#include "playtest/bot/launch.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

// A format string: doubled braces come out as single ones, and the two empty pairs take the tiles
// and then the fixture lines.
constexpr const char* kRoom = R"(
floor: 1
rooms:
  - {{id: nursery, area: [-9, -12, 9, 14], tiles: {}}}
fixtures:
  - {{id: doctor, prefab: doctor, at: [0, -0.2], facing: north}}
{})";

/// Two columns of rows with their stands.
constexpr float kColumns[] = {-2.7f, 2.7f};
// With the two columns this makes eight places, so a room can be given at most eight prefabs.
constexpr float kRows[] = {5.2f, 1.6f, -2.4f, -6};

// Fills the places from left to right and then southwards. Prefab 5, for example, gets column 5 %
// 2 = 1 and row 5 / 2 = 2, which is x 2.7 and z -2.4.
std::string RoomWith(const std::vector<std::string>& prefabs, const char* tiles) {
  std::string fixtures;
  for (size_t i = 0; i < prefabs.size(); ++i) {
    fixtures +=
        fmt::format("  - {{id: m{}, prefab: {}, at: [{}, {}]}}\n", i, prefabs[i], kColumns[i % 2], kRows[i / 2]);
  }
  return fmt::format(kRoom, tiles, fixtures);
}

/// Gives each machine the recipe's ingredients that are so far from its end.
void FeedAll(size_t fromEnd) {
  for (RecipeMachine* machine : FindAll<RecipeMachine>()) {
    std::vector<MedicineType> items;
    // Spreads the recipe into single items, so a need of two of a kind becomes two entries that
    // are fed one at a time.
    for (const IgridiantNeeded& need : machine->ReturnIngridientList()) {
      for (int i = 0; i < need.m_IngridiantNeed; ++i) items.push_back(need.m_IngridiantType);
    }
    // A short recipe sits out the early rounds, so that every machine gets its last item in the
    // same round. With two items, round 2 is skipped, round 1 gives the first and round 0 the
    // second. The test also keeps the unsigned subtraction below from wrapping.
    if (fromEnd >= items.size()) continue;
    Medicine& item = *MedicinePooler::Instance()->ReturnMedicine(items[items.size() - 1 - fromEnd]);
    // The item is placed and switched on before the machine takes it, so that it starts from the
    // machine and is visible.
    item.object().PlaceAt(machine->object());
    item.object().SetActive(true);
    machine->GiveIngridiant(item);
  }
}

// Takes one room of machines through five stages, each saved as the room's name with the stage
// added. The rounds of feeding count from 2 down to 0, which completes recipes of up to three
// items.
void ShootRoom(Studio& studio, const std::string& name, const std::vector<std::string>& prefabs, const char* tiles) {
  LaunchGame();
  RegisterFloor(ContentNode::Parse(RoomWith(prefabs, tiles)));
  studio.Run(5);
  // A larger, upright picture, to hold both columns and the four rows at once.
  App().Resize({1200, 1600});
  const auto shootAfter = [&](float seconds, const char* stage) {
    studio.Run(seconds);
    studio.Shoot(name + "_" + stage);
  };
  // A newborn in each skin's blanket.
  for (ChildMedicineSpawner* stand : FindAll<ChildMedicineSpawner>()) {
    // The skin is set just before each spawn, so one stand lays out two blankets with different
    // newborns. A room without a stand skips the loop.
    stand->SetMedicineSkinTypeType(MedicineType::BlanketB, SkinType::Black);
    stand->StartSpawnMedicine();
    stand->SetMedicineSkinTypeType(MedicineType::BlanketD, SkinType::Asian);
    stand->StartSpawnMedicine();
  }
  shootAfter(0.1f, "waiting");
  // Each landing is over before the next item comes.
  for (size_t fromEnd = 2; fromEnd > 0; --fromEnd) {
    FeedAll(fromEnd);
    studio.Run(1.5f);
  }
  shootAfter(0, "filling");
  // The last item goes to the machines together, so they share one clock from here: the pictures
  // fall 2.4, 3.6 and 7.6 seconds later.
  FeedAll(0);
  shootAfter(2.4f, "working");
  shootAfter(1.2f, "laying");
  // The upgrade machines show their pick-up last.
  shootAfter(4, "done");
}

// Seven prefabs leave the last place, in the south-east corner, empty.
const GalleryPage kChildMachines("child_machines", [](Studio& studio) {
  ShootRoom(studio, "child_machines",
            {"tooth_brush_machine", "tooth_pasta_machine", "vitamin_machine", "vitamin_upgrade_machine",
             "teddy_bear_machine", "crystal_pill_machine", "diaper_machine"},
            "sky");
});

const GalleryPage kNurseryMachines("nursery_machines", [](Studio& studio) {
  ShootRoom(studio, "nursery_machines",
            {"crystal_pill_upgrade_machine", "blanket_upgrade_machine", "kid_pill_machine", "kid_pill_upgrade_machine",
             "sewing_machine", "milk_bottle_machine", "letter_cube_machine", "newborn_stand"},
            "peach");
});

// Four prefabs fill just the two northern rows.
const GalleryPage kRefiningMachines("refining_machines", [](Studio& studio) {
  ShootRoom(
      studio, "refining_machines",
      {"vitamin_c_machine", "kid_pill2_upgrade_machine", "blanket_c_upgrade_machine", "blanket_d_upgrade_machine"},
      "lilac");
});

}  // namespace
}  // namespace bedside
