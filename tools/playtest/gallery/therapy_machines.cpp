/// The third floor's machines and the cafe's: waiting, being fed, at work, laying and done.
#include "game/items/medicine.h"
#include "game/machines/recipe_machine.h"
#include "playtest/bot/launch.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

// Three floors written as YAML text are each run through the same cycle by ShootCycle, with a page
// for each floor. The cycle feeds the machines in two rounds and shoots five stages by elapsed
// time alone, so a change to a machine's timing can move a picture into another stage. FeedAll
// counts ingredients from the end of a recipe, which lets machines with recipes of different
// lengths take their last ingredient in the same round.
constexpr const char* kTherapyFloor = R"(
floor: 1
rooms:
  - {id: therapy, area: [-9, -12, 9, 14], tiles: lilac}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -0.2], facing: north}
  - {id: therapy, prefab: therapy_medicine_machine, at: [-2.9, 5.2]}
  - {id: vinyl, prefab: vinyl_machine, at: [2.9, 5.2]}
  - {id: electronic, prefab: vinyl_electronic_machine, at: [-2.9, 1.6]}
  - {id: canvas, prefab: paint_canvas_machine, at: [2.9, 1.6]}
  - {id: paint, prefab: paint_set_machine, at: [-2.9, -2]}
  - {id: prescription, prefab: prescription_machine, at: [2.9, -2]}
  - {id: sleeping, prefab: sleeping_pill_machine, at: [-2.9, -5.6]}
  - {id: green, prefab: sleeping_green_pill_machine, at: [2.9, -5.6]}
)";

// The rows are spaced wider here than on the therapy floor, since four machines share the same
// area instead of eight.
constexpr const char* kColourFloor = R"(
floor: 1
rooms:
  - {id: sleep, area: [-9, -12, 9, 14], tiles: sky}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -0.2], facing: north}
  - {id: blue, prefab: prescription_blue_machine, at: [-2.9, 3.4]}
  - {id: purple, prefab: prescription_purple_machine, at: [2.9, 3.4]}
  - {id: yellow, prefab: sleeping_yellow_pill_machine, at: [-2.9, -2.2]}
  - {id: orange, prefab: vinyl_orange_machine, at: [2.9, -2.2]}
)";

constexpr const char* kCafeFloor = R"(
floor: 1
rooms:
  - {id: cafe, area: [-9, -12, 9, 14], tiles: peach}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -0.2], facing: north}
  - {id: coffee, prefab: coffee_machine, at: [-2.9, 5.2]}
  - {id: juice, prefab: juice_machine, at: [2.9, 5.2]}
  - {id: donut, prefab: donut_machine, at: [-1.6, 1.6]}
  - {id: meal, prefab: meal_machine, at: [-1.6, -3]}
)";

/// Gives each machine the ingredient that is so far from the end of its recipe.
void FeedAll(size_t fromEnd) {
  for (RecipeMachine* machine : FindAll<RecipeMachine>()) {
    const auto& recipe = machine->ReturnIngridientList();
    // With two ingredients, a fromEnd of 1 gives index 2 - 1 - 1 = 0 and a fromEnd of 0 gives
    // index 1. A recipe of one ingredient is passed over in the first round and fed in the second.
    // The size is tested first because the unsigned subtraction would wrap round for a recipe that
    // is too short.
    if (fromEnd >= recipe.size() ||
        !machine->IsNeededIngridiant(recipe[recipe.size() - 1 - fromEnd].m_IngridiantType)) {
      continue;
    }
    // The item comes from the pool, so it is moved to the machine and switched on before it is
    // handed over.
    Medicine& item = *MedicinePooler::Instance()->ReturnMedicine(recipe[recipe.size() - 1 - fromEnd].m_IngridiantType);
    item.object().PlaceAt(machine->object());
    item.object().SetActive(true);
    machine->GiveIngridiant(item);
  }
}

void ShootCycle(Studio& studio, const char* floor, const std::string& name) {
  LaunchGame();
  RegisterFloor(ContentNode::Parse(floor));
  studio.Run(5);
  // The wider picture makes room for the machines on both sides of the doctor.
  App().Resize({1200, 1600});
  // Time runs before the shot, so the delays add up from one stage to the next.
  const auto shootAfter = [&](float seconds, const char* stage) {
    studio.Run(seconds);
    studio.Shoot(name + "_" + stage);
  };
  shootAfter(0.1f, "waiting");
  FeedAll(1);
  // This shot falls between the two rounds, and the extra second after it gives the first
  // ingredient time to go in before the next arrives.
  shootAfter(0.95f, "filling");
  studio.Run(1);
  FeedAll(0);
  // Counted from the last feeding, the three remaining shots come at 2.4, 3.8 and 6.8 seconds.
  shootAfter(2.4f, "working");
  shootAfter(1.4f, "laying");
  shootAfter(3, "done");
}

const GalleryPage kTherapyMachines("therapy_machines",
                                   [](Studio& studio) { ShootCycle(studio, kTherapyFloor, "therapy_machines"); });
const GalleryPage kColourMachines("colour_machines",
                                  [](Studio& studio) { ShootCycle(studio, kColourFloor, "colour_machines"); });
const GalleryPage kCafeMachines("cafe_machines",
                                [](Studio& studio) { ShootCycle(studio, kCafeFloor, "cafe_machines"); });

}  // namespace
}  // namespace bedside
