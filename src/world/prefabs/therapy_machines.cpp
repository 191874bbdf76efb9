/*
 * Builds the machine prefabs from a table: each row gives a prefab's name, the functions that add
 * its machine and its output component and, for nearly all of them, a relay. A relay runs on the
 * parts of one machine and ties events of its clip to methods of the machine, so the clip's timing
 * decides when work starts and when products appear. The non-empty strings that end a row repeat
 * events its relay listens to, so a renamed event has to change in the clip, the relay and the row
 * together.
 */
#include "world/prefabs/therapy_machines.h"

#include "engine/model/model.h"
#include "game/machines/therapy_machines.h"
#include "world/prefabs/machines.h"

namespace bedside {
namespace {

/// A clip event that runs the start check.
void StartsOn(const MachineParts& parts, std::string_view event) {
  // The capture binds to the machine itself and not to `parts`, which may be gone by the time the
  // clip raises the event. The machine has to outlive the handler.
  parts.animator.On(event, [&machine = parts.machine] { machine.StartMachineWorking(); });
}

/// A clip event that starts the output: a batch, or one product.
void LaysOn(const MachineParts& parts, std::string_view event) {
  parts.On(event, parts.machine, &RecipeMachine::StartSpawnMedicine);
}

// Start and output hang on two separate events, so the clip can place the check and the laying of
// products at different moments.
void AddStartAndOutput(const MachineParts& parts) {
  StartsOn(parts, "CheckIfCanStartMakeMedicine");
  LaysOn(parts, "SpawnMedicine");
}

// Differs from AddStartAndOutput only in the name of the start event, which has to match the
// sleeping pill clip.
void AddSleepingPillRelay(const MachineParts& parts) {
  StartsOn(parts, "SpawnMedicineCheck");
  LaysOn(parts, "SpawnMedicine");
}

/// The doors' clip shows and hides the prescription by itself.
void AddColourRelay(const MachineParts& parts, std::string_view startEvent) { StartsOn(parts, startEvent); }

/// Its items land on its decks in turn, whatever they are.
void AddVinylElectronicRelay(const MachineParts& parts) {
  // The cast is unchecked, so this relay belongs only in a row that adds a VinylElectronicMachine.
  auto& machine = static_cast<VinylElectronicMachine&>(parts.machine);
  for (const char* deck : {"deck_a", "deck_b"}) {
    // The landing spot takes the bone's pivot once, as a child of the body, and does not follow
    // the bone when the clip moves it. The model needs both bones, and the order of the names is
    // the order of the spots: `deck_a` is index 0.
    const int bone = parts.model.asset()->FindBone(deck);
    machine.m_LandingSpots.push_back(&parts.body.AddChild("Landing", parts.model.asset()->bones()[bone].pivot));
  }
  LaysOn(parts, "SpawnMedicine");
  parts.On("DiActivateVinylObjects", parts.machine, &RecipeMachine::ResetAnimationObject);
}

// Adds one handler to the usual pair: the clip itself says when the ingredient objects are reset.
void AddPaintCanvasRelay(const MachineParts& parts) {
  AddStartAndOutput(parts);
  parts.On("DisableIngridiantObjects", parts.machine, &RecipeMachine::ResetAnimationObject);
}

/// The beans, or the fruit, sit in the hopper while the cups fill.
void AddCupRelay(const MachineParts& parts) { LaysOn(parts, "SpawnMedicine"); }

/// Splits the row's recipe into the machine's two, and shows a product of the kind being made on `bone`.
void AddTwinRelay(const MachineParts& parts, LabelEnum secondLabel, const char* bone) {
  // Holds only for rows whose machine derives from TwinRecipeMachine, as the cast is unchecked.
  auto& machine = static_cast<TwinRecipeMachine&>(parts.machine);
  // Both halves are copied out before the shared list is cleared. A recipe of [A, B] becomes {A}
  // for the first product and {B} for the second, and a third ingredient would be lost, so the
  // row's recipe needs exactly two.
  machine.m_FirstRecipe = {machine.m_IngridiantNeed[0]};
  machine.m_SecondRecipe = {machine.m_IngridiantNeed[1]};
  machine.m_IngridiantNeed.clear();
  // Its ingredients vanish into the hopper: a product of the kind being made shows instead.
  for (MedicineAnimationList& entry : machine.m_MedicineAnimationList) {
    // The entry stays in the list, so its pointer is cleared to keep later code from reaching the
    // destroyed object.
    entry.m_MedicineObject->Destroy();
    entry.m_MedicineObject = nullptr;
  }
  // Index 1 is the second product throughout: recipe, output, label spot and decoration have to
  // agree, or the machine would show one product and lay the other.
  machine.m_SecondSpawner = parts.outputs[1];
  machine.m_SecondReceptLabel = secondLabel;
  machine.m_SecondLabelPosition = parts.recipeSpots[1];
  // Pairs each output with its own decoration list, so the model shown is taken from the kind
  // which that output makes.
  for (const auto& [output, decorations] :
       {std::pair{parts.outputs[0], &machine.m_FirstDecorations}, {parts.outputs[1], &machine.m_SecondDecorations}}) {
    Object& shown = parts.body.AddChild("Decoration");
    shown.Add<Model>(ModelNameOf(output->m_MedicineType)).FollowBone(&parts.model, bone);
    shown.SetActive(false);
    decorations->push_back(&shown);
  }
  // These handlers are members of TwinRecipeMachine, hence the downcast `machine` and not
  // `parts.machine`.
  parts.On("SpawnDonut", machine, &TwinRecipeMachine::StartSpawnMedicine);
  parts.On("ActivateObjects", machine, &TwinRecipeMachine::ActivateAniamtionObjects);
  parts.On("DiActivateObjects", machine, &TwinRecipeMachine::DiActivateAniamtionObjects);
}

}  // namespace

void RegisterTherapyMachines(Catalog& catalog) {
  // Returns a relay with the event's name baked in. Only the pointer is kept, which is enough for
  // the string literals passed below, but a temporary string would dangle.
  const auto colour = [](const char* event) {
    return [event](const MachineParts& parts) { AddColourRelay(parts, event); };
  };
  // The label belongs to the second product; the bone is where both decorations ride.
  const auto twin = [](LabelEnum label, const char* bone) {
    return [label, bone](const MachineParts& parts) { AddTwinRelay(parts, label, bone); };
  };
  // clang-format off
  const MachineKind kinds[] = {
      {"therapy_medicine_machine", AddA<TherapyMedicineMachine>, AddA<PillMachineMedicineSpawn>,
       AddStartAndOutput, "CheckIfCanStartMakeMedicine", "SpawnMedicine"},
      {"vinyl_machine", AddA<VinylMachine>, AddA<OPerationToolsMachineMedicineSpawn>,
       AddStartAndOutput, "CheckIfCanStartMakeMedicine", "SpawnMedicine"},
      {"vinyl_orange_machine", AddA<VinylMachine>, AddA<OPerationToolsMachineMedicineSpawn>,
       AddStartAndOutput, "CheckIfCanStartMakeMedicine", "SpawnMedicine"},
      {"vinyl_electronic_machine", AddA<VinylElectronicMachine>, AddA<OPerationToolsMachineMedicineSpawn>,
       AddVinylElectronicRelay, "", "SpawnMedicine"},
      {"paint_canvas_machine", AddA<PaintCanvasMachine>, AddA<PaintCanvasMachineMedicineSpawner>,
       AddPaintCanvasRelay, "", "SpawnMedicine"},
      {"paint_set_machine", AddA<PaintSetMachine>, AddA<OPerationToolsMachineMedicineSpawn>,
       AddStartAndOutput, "CheckIfCanStartMakeMedicine", "SpawnMedicine"},
      {"prescription_machine", AddA<PrescriptionMachineManager>, AddA<SyrupMachineMedicineSpawn>},
      {"prescription_blue_machine", AddA<PrescritionUpgradeMachine>, AddA<SyrupMachineMedicineSpawn>,
       colour("ActivateMedicineSpawn"), "ActivateMedicineSpawn"},
      {"prescription_purple_machine", AddA<PrescritionUpgradeMachine>, AddA<SyrupMachineMedicineSpawn>,
       colour("ActivateMedicineSpawn"), "ActivateMedicineSpawn"},
      {"sleeping_pill_machine", AddA<SleepingPillMachine>, AddA<SleepingPillMedicineSpawner>,
       AddSleepingPillRelay, "SpawnMedicineCheck", "SpawnMedicine"},
      {"sleeping_green_pill_machine", AddA<SleepingPillUpgradeMachine>, AddA<SyrupMachineMedicineSpawn>,
       colour("ActivateMachineWorking"), "ActivateMachineWorking"},
      {"sleeping_yellow_pill_machine", AddA<SleepingPillUpgradeMachine>, AddA<SyrupMachineMedicineSpawn>,
       colour("ActivateMachineWorking"), "ActivateMachineWorking"},
      {"coffee_machine", AddA<CofeMachine>, AddA<CoffeSpawner>, AddCupRelay, "", "SpawnMedicine"},
      {"juice_machine", AddA<JuiceMachine>, AddA<CoffeSpawner>, AddCupRelay, "", "SpawnMedicine"},
      {"donut_machine", AddA<DonutMachine>, AddA<DonutSpawner>,
       twin(LabelKind("DonutStrawberryMachineReceptLabel"), "fryer"), "", "SpawnDonut"},
      {"meal_machine", AddA<MealMachine>, AddA<DonutSpawner>,
       twin(LabelKind("ChickenMealReceptLabel"), "grill"), "", "SpawnDonut"},
  };
  // clang-format on
  for (const MachineKind& kind : kinds) RegisterMachine(catalog, kind);
}

}  // namespace bedside
