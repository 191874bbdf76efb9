/// The machines: those of each floor waiting, at work and done, and one being fed by touch.
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/machines/machine_line.h"
#include "game/machines/recipe_machine.h"
#include "game/player/player_controller.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/thumb.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

// Photographs machines at set moments of their cycle, then a doctor feeding one on foot. Each page
// opens its floor through OpenPharmacy. The two machine pages hand ingredients straight to the
// machines with FeedAll: first the line next to last of each recipe, later the last, so that a
// shot between the two shows a recipe half filled. The feeding page steers the player with a Thumb
// from stand to machine to output instead. The shots are timed by fixed waits, so a change to a
// machine's speed shifts what they show.
constexpr const char* kFloor = R"(
floor: 1
rooms:
  - {id: pharmacy, area: [-9, -12, 9, 14], tiles: lemon}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -0.2], facing: north}
  - {id: pill, prefab: pill_machine, at: [-1.8, 5.2]}
  - {id: syrup, prefab: syrup_machine, at: [-1.7, 1.6]}
  - {id: bandage, prefab: bandage_machine, at: [-1.6, -2.4]}
  - {id: syringe, prefab: syringe_machine, at: [-1.5, -6]}
  - {id: gold_pill, prefab: pill_upgrade_machine, at: [2.8, 5.2]}
  - {id: gold_syrup, prefab: syrup_upgrade_machine, at: [2.8, 1.6]}
  - {id: gold_bandage, prefab: bandage_upgrade_machine, at: [2.8, -2.4]}
  - {id: gold_syringe, prefab: syringe_upgrade_machine, at: [2.8, -6]}
)";

constexpr const char* kSecondFloor = R"(
floor: 1
rooms:
  - {id: lab, area: [-9, -12, 9, 14], tiles: sky}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -0.2], facing: north}
  - {id: bandage, prefab: operation_bandage_machine, at: [-1.8, 5.2]}
  - {id: tools, prefab: operation_tools_machine, at: [2.8, 5.2]}
  - {id: ointment, prefab: ointment_machine, at: [-1.7, 1.6]}
  - {id: green, prefab: ointment_color_machine_1, at: [2.8, 1.6]}
  - {id: dropper, prefab: dropper_machine_1, at: [-1.6, -2.4]}
  - {id: leg, prefab: leg_printer_machine, at: [2.8, -2.4]}
  - {id: gold_arm, prefab: arm_gold_printer, at: [-1.5, -6], pair: gold_leg}
  - {id: gold_leg, prefab: leg_gold_printer, at: [2.8, -6], pair: gold_arm}
)";

constexpr float kFrame = 1 / 60.f;

void OpenPharmacy(Studio& studio, const char* floor = kFloor) {
  LaunchGame();
  RegisterFloor(ContentNode::Parse(floor));
  studio.Run(5);
}

/// Gives each open machine what it lacks of the ingredient that is so far from the end of its recipe.
void FeedAll(size_t fromEnd) {
  for (RecipeMachine* machine : FindAll<RecipeMachine>()) {
    const auto& recipe = machine->ReturnIngridientList();
    // The size test comes before the index below: with a one-line recipe and fromEnd 1, the
    // unsigned 1 - 1 - 1 would wrap round. Such a machine is skipped here and gets its ingredient
    // from FeedAll(0).
    if (fromEnd >= recipe.size() || !machine->m_Collider->IsEnabled()) continue;
    const IgridiantNeeded& line = recipe[recipe.size() - 1 - fromEnd];
    // Hands over the shortfall: a sum of 1 against a need of 3 gives two items.
    for (int i = line.m_IngridiantSum; i < line.m_IngridiantNeed; ++i) {
      Medicine& item = *MedicinePooler::Instance()->ReturnMedicine(line.m_IngridiantType);
      item.object().PlaceAt(machine->object());
      item.object().SetActive(true);
      machine->GiveIngridiant(item);
    }
  }
}

/// At rest, half fed, at work, laying and done.
void ShootMachines(Studio& studio, const char* floor, const std::string& name) {
  OpenPharmacy(studio, floor);
  App().Resize({900, 1600});
  const auto shootAfter = [&](float seconds, const std::string& shot) {
    studio.Run(seconds);
    studio.Shoot(shot);
  };
  shootAfter(0.1f, name + "_waiting");
  FeedAll(1);
  shootAfter(0.95f, name + "_filling");
  studio.Run(1);
  FeedAll(0);
  // Counted from the last feed, the three shots fall at 2.4, 4.6 and 7.6 seconds.
  shootAfter(2.4f, name + "_working");
  shootAfter(2.2f, name + "_laying");
  shootAfter(3, name + "_done");
}

const GalleryPage kMachines("machines", [](Studio& studio) { ShootMachines(studio, kFloor, "machines"); });
const GalleryPage kSecondFloorMachines("surgery_machines",
                                       [](Studio& studio) { ShootMachines(studio, kSecondFloor, "surgery_machines"); });

const GalleryPage kFeeding("feeding", [](Studio& studio) {
  OpenPharmacy(studio);
  const MachineLine& line = *Find<MachineLine>();
  Thumb thumb;
  int shots = 0;
  // Steers frame by frame until WalkTo reports arrival. After 20 seconds it gives up but still
  // shoots, so the numbering of the later shots holds.
  const auto visit = [&](const Component& place, float seconds) {
    const double giveUp = Time::Now() + 20;
    while (!thumb.WalkTo(PlayerController::Instance()->object(), place.object().Position()) && Time::Now() < giveUp) {
      studio.Run(kFrame);
    }
    studio.Run(seconds);
    studio.Shoot("feeding_" + std::to_string(++shots));
  };
  // Two stands would give feeding_1 to feeding_4 here, and feeding_5 and feeding_6 below.
  for (const MedicinePickUpPosition* stand : line.stands) {
    visit(*stand, 0.8f);
    visit(*line.machine, 0.7f);
  }
  // The doctor already stands at the machine after the last stand, so this visit is mostly a wait.
  visit(*line.machine, 3.9f);
  visit(*line.output, 3);
});

}  // namespace
}  // namespace bedside
