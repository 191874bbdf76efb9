/*
 * Describes each machine of the children's floor as a row of classes, event names and one wiring
 * function, and hands the rows to RegisterMachine. A wiring function gets the finished
 * MachineParts and ties named clip events to calls, either straight on the machine or through a
 * relay object that it adds to the body. The clips thus set the pace, and an event name here must
 * match the clip's exactly. The functions also settle which landed ingredients show a prop, by
 * clearing entries of the machine's animation list or by adding holders. The newborn stand has no
 * recipe machine and is built on its own.
 */
#include "world/prefabs/child_machines.h"

#include <string>

#include "engine/model/model.h"
#include "game/items/pick_up_position.h"
#include "game/machines/child_machines.h"
#include "game/machines/liquid.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/machines.h"
#include "world/prefabs/parts.h"

namespace bedside {
namespace {

// The clip events that most of these machines' clips call, and that need no relay of their own.
constexpr const char* kStartCheck = "CheckIfCanStartMakeMedicine";
constexpr const char* kLay = "SpawnMedicine";
/// Hides what has landed in the holders.
constexpr const char* kHideHolders = "DisableIngridiants";

// The handler captures the machine and not `parts`, so it does not depend on how long the
// MachineParts lives. A machine whose clip names its start differently passes that name, as
// AddKidPillUpgradeRelay does.
void OnStartCheck(const MachineParts& parts, const char* event = kStartCheck) {
  parts.animator.On(event, [&machine = parts.machine] { machine.StartMachineWorking(); });
}

// For machines that need nothing else done when the clip lays the product; AddToothPastaRelay
// sends the same event to its relay instead.
void OnLay(const MachineParts& parts) { parts.On(kLay, parts.machine, &RecipeMachine::StartSpawnMedicine); }

// The kind must be in the machine's list: the result of the search is dereferenced without a test
// for the end.
MedicineAnimationList& EntryOf(const MachineParts& parts, MedicineType type) {
  return *std::ranges::find(parts.machine.m_MedicineAnimationList, type, &MedicineAnimationList::m_MedicineType);
}

/// For a kind that shows nothing where it lands, or shows in a holder.
void DropProp(const MachineParts& parts, MedicineType type) { EntryOf(parts, type).m_MedicineObject = nullptr; }

void DropProps(const MachineParts& parts) {
  for (MedicineAnimationList& entry : parts.machine.m_MedicineAnimationList) entry.m_MedicineObject = nullptr;
}

/// A holder for each of the bones `<name>_1`, `<name>_2`, ..., in which the held kind shows once it has landed.
void AddHolders(const MachineParts& parts, const std::string& name) {
  // Only for a design that names a held kind, since the optional is dereferenced here. That kind's
  // ordinary prop is dropped because the holders show it instead.
  const MedicineType held = *parts.machine.design().heldKind;
  DropProp(parts, held);
  const ModelAsset& asset = *parts.model.asset();
  for (int i = 1;; ++i) {
    // Numbering starts at 1 and the first gap ends it: with bones tin_1, tin_2 and tin_4 the
    // machine gets two holders.
    const std::string bone = name + "_" + std::to_string(i);
    const int found = asset.FindBone(bone);
    if (found < 0) break;
    Object& shown = parts.body.AddChild("Held");
    shown.SetActive(false);
    shown.Add<Model>(ModelNameOf(held)).FollowBone(&parts.model, bone);
    // The landing point is placed once, at the bone's pivot on the body. Only the shown model
    // follows the bone through the clip.
    parts.machine.m_Holders.push_back({&parts.body.AddChild("Holder", asset.bones()[found].pivot), &shown});
  }
  // Walks the list when the event fires, so it hides every holder the machine has by then.
  parts.animator.On(kHideHolders, [&machine = parts.machine] {
    for (const RecipeMachine::Holder& holder : machine.m_Holders) holder.m_Object->SetActive(false);
  });
}

void AddToothBrushRelay(const MachineParts& parts) {
  // The handles come out of three nozzles in turn.
  constexpr Vec3 kMoreNozzles[] = {{-.8f, .98f, -.18f}, {-.8f, .98f, .34f}};
  AddHolders(parts, "holder");
  OutputStand& output = *parts.machine.m_MedicineSpawner;
  // These two points join the one that the spawner already has, which makes the three nozzles. The
  // machine must have its spawner by now, as it is dereferenced above.
  for (Vec3 at : kMoreNozzles) output.m_SpawnPosition.push_back(&parts.body.AddChild("From", at));
  OnLay(parts);
  parts.On(kHideHolders, parts.machine, &RecipeMachine::ResetAnimationObject);
}

// The liquid is bound to the machine's own model, and both the start and the laying go through the
// relay, so that it can act on the liquid's level and colour around them.
void AddToothPastaRelay(const MachineParts& parts) {
  using Relay = ToothPastaMachineAnimationEvent;
  Relay& relay = parts.body.Add<Relay>();
  relay.m_ToothPastaMachine = &parts.machine;
  relay.m_WaterMeshRender = &parts.body.Add<Liquid>(parts.model);
  relay.m_MixingColor = PaletteColor("mint");
  relay.m_DefaultWaterColor = PaletteColor("sky");
  parts.On(kStartCheck, relay, &Relay::CheckIfCanStartMakeMedicine);
  parts.On("IncreaseWaterLevel", relay, &Relay::IncreaseWaterLevel);
  parts.On(kLay, relay, &Relay::SpawnMedicine);
}

/// The landings only fire their triggers; the clips show and hide what is inside.
void AddClipDrivenRelay(const MachineParts& parts) {
  DropProps(parts);
  OnStartCheck(parts);
  OnLay(parts);
}

// Only the second ingredient loses its prop; other entries keep theirs. No start event is tied,
// which is why the machine's row has an empty name there.
void AddDiaperRelay(const MachineParts& parts) {
  DropProp(parts, MedicineType::DiaperIngridient2);
  OnLay(parts);
}

void AddBlanketUpgradeRelay(const MachineParts& parts) {
  using Relay = BlanketUpgradeMachineAnimationEvent;
  // Holds only for rows that add a BlanketUpgradeMachine, as the three that use this function do.
  auto& machine = static_cast<BlanketUpgradeMachine&>(parts.machine);
  Relay& relay = parts.body.Add<Relay>();
  machine.m_BlanketUpgradeMachineAnimationEvent = &relay;
  relay.m_BlanketUpgradeMachine = &machine;
  // The blanket, and its dye.
  for (const MedicineAnimationList& entry : machine.m_MedicineAnimationList) {
    (entry.m_MedicineType == MedicineType::Blanket ? relay.m_Ingridient1 : relay.m_Ingridient2) =
        entry.m_MedicineObject;
  }
  // Must follow the loop, which fills both ingredients. It puts the blanket in the first and
  // whatever else is listed in the second, so the list needs one entry besides the blanket, with a
  // prop that carries a Model.
  relay.m_Ingridient2MeshRender = relay.m_Ingridient2->Get<Model>();
  parts.On(kStartCheck, relay, &Relay::CheckIfCanStartMakeMedicine);
  parts.On("DiActivateIngridient1", relay, &Relay::DiActivateIngridient1);
  parts.On("DiActivateIngridient2", relay, &Relay::DiActivateIngridient2);
}

void AddKidPillRelay(const MachineParts& parts) {
  using Relay = KidPillMachineAnimationEvent;
  Relay& relay = parts.body.Add<Relay>();
  relay.m_KidPillMachine = &parts.machine;
  relay.m_MachineLiquidMeshRender = &parts.body.Add<Liquid>(parts.model);
  relay.m_MachineIncreaseLiquidValue = .9f;
  relay.m_MachineDecreaseLiquidValue = .15f;
  relay.m_BottleIncreaseValue = 1;
  relay.m_BottleDecreaseValue = .1f;
  // The order counts: bottle_1 becomes liquid 0 and bottle_2 liquid 1. Each bottle is a model of
  // its own, so that its liquid can change apart from the machine's.
  for (const char* bone : {"bottle_1", "bottle_2"}) {
    Object& bottle = parts.body.AddChild("Bottle");
    Model& glass = bottle.Add<Model>(std::string("kid_pill_machine_") + bone);
    glass.FollowBone(&parts.model, bone);
    relay.m_BottleLiquids.push_back(&bottle.Add<Liquid>(glass));
  }
  parts.On(kStartCheck, relay, &Relay::CheckIfCanStartMakeMedicine);
  parts.On("StartMachineLiquidMovement", relay, &Relay::StartMachineLiquidMovement);
  parts.On("IncreaseDropperBottle1Liquid", relay, &Relay::IncreaseDropperBottle1Liquid);
  parts.On("IncreaseDropperBottle2Liquid", relay, &Relay::IncreaseDropperBottle2Liquid);
}

void AddKidPillUpgradeRelay(const MachineParts& parts) { OnStartCheck(parts, "ActivateMedicineSpawn"); }

void AddSewingRelay(const MachineParts& parts) { OnLay(parts); }

void AddMilkBottleRelay(const MachineParts& parts) {
  AddHolders(parts, "tin");
  OnStartCheck(parts);
  OnLay(parts);
}

// Like the diaper machine it drops one prop only, but its clip also asks for the start.
void AddLetterCubeRelay(const MachineParts& parts) {
  DropProp(parts, MedicineType::LetterCubeIngridient2);
  OnStartCheck(parts);
  OnLay(parts);
}

/// A small table with room for two babies. Its pick-up is opened by the bed that it belongs to.
void BuildNewbornStand(Floor& floor, Fixture& fixture) {
  constexpr float kTop = 0.56f;
  constexpr Vec2 kSlots[] = {{.22f, 0}, {-.22f, 0}};
  constexpr Vec2 kPadAt{0, 1};
  Model& table = AddScenery(fixture.root, "newborn_table", Vec3(0), 0);
  auto& stand = table.object().Add<ChildMedicineSpawner>();
  for (const MedicineType baby : {MedicineType::BlanketChild, MedicineType::BlanketChildB, MedicineType::BlanketChildC,
                                  MedicineType::BlanketChildD}) {
    RequireItem(floor, fixture, baby);
  }
  // A slot marks an item's middle, so half the height is added to the table top: an item 0.2 high
  // would be centred at 0.66. All four babies share the height of BlanketChild.
  for (Vec2 at : kSlots) {
    stand.m_SpawnMedicine.push_back(
        {&table.object().AddChild("Slot", OnMap(at, kTop + ItemHeight(MedicineType::BlanketChild) / 2))});
  }
  MedicinePickUpPosition& pickUp = AddPickUpPosition(floor, fixture, fixture.root, stand, kPadAt, kSmallPadSize);
  pickUp.object().SetActive(false);
  // The stand keeps the pick-up's object, which has just been switched off, so that it can be
  // switched on later.
  stand.m_MedicinePickUp = &pickUp.object();
  stand.m_Rugplane = pickUp.m_RugPlane;
  Floor::Block(fixture.root, {1.2f, .9f}, {0, 0});
}

}  // namespace

// A row's wiring function must fit its machine class and its event names. Several rows may share
// all of these and differ in name alone, as the three blanket machines do.
void RegisterChildMachines(Catalog& catalog) {
  // clang-format off
  const MachineKind kinds[] = {
      {"tooth_brush_machine", AddA<ToothBrushMachine>, AddA<ToothBrushMedicineSpawn>, AddToothBrushRelay, "", kLay},
      {"tooth_pasta_machine", AddA<ToothPastaMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddToothPastaRelay, kStartCheck, kLay},
      {"vitamin_machine", AddA<VitamineMachineManager>, AddA<SyrupMachineMedicineSpawn>,
       AddClipDrivenRelay, kStartCheck, kLay},
      {"vitamin_upgrade_machine", AddA<VitaminAUpgradeMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddClipDrivenRelay, kStartCheck, kLay},
      {"vitamin_c_machine", AddA<VitaminAUpgradeMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddClipDrivenRelay, kStartCheck, kLay},
      {"teddy_bear_machine", AddA<TeddyBearMachine>, AddA<TeddyBearMedicineSpawn>,
       AddClipDrivenRelay, kStartCheck, kLay},
      {"crystal_pill_machine", AddA<CrystalPillMachine>, AddA<TeddyBearMedicineSpawn>,
       AddClipDrivenRelay, kStartCheck, kLay},
      {"diaper_machine", AddA<DiaperMachine>, AddA<DiaperMedicineSpawner>, AddDiaperRelay, "", kLay},
      {"crystal_pill_upgrade_machine", AddA<CrystalPIllUpgradeMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddClipDrivenRelay, kStartCheck},
      {"blanket_upgrade_machine", AddA<BlanketUpgradeMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddBlanketUpgradeRelay, kStartCheck},
      {"blanket_c_upgrade_machine", AddA<BlanketUpgradeMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddBlanketUpgradeRelay, kStartCheck},
      {"blanket_d_upgrade_machine", AddA<BlanketUpgradeMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddBlanketUpgradeRelay, kStartCheck},
      {"kid_pill_machine", AddA<KidPillMachine>, AddA<PillMachineMedicineSpawn>, AddKidPillRelay, kStartCheck},
      {"kid_pill_upgrade_machine", AddA<KidPillUpgradeMachine>, AddA<PillMachineMedicineSpawn>,
       AddKidPillUpgradeRelay, "ActivateMedicineSpawn"},
      {"kid_pill2_upgrade_machine", AddA<KidPillUpgradeMachine>, AddA<PillMachineMedicineSpawn>,
       AddKidPillUpgradeRelay, "ActivateMedicineSpawn"},
      {"sewing_machine", AddA<SewingMachine>, AddA<TeddyBearMedicineSpawn>, AddSewingRelay, "", kLay},
      {"milk_bottle_machine", AddA<MilkBottleMachine>, AddA<TeddyBearMedicineSpawn>,
       AddMilkBottleRelay, kStartCheck, kLay},
      {"letter_cube_machine", AddA<LetterCubeMachine>, AddA<OPerationToolsMachineMedicineSpawn>,
       AddLetterCubeRelay, kStartCheck, kLay},
  };
  // clang-format on
  for (const MachineKind& kind : kinds) RegisterMachine(catalog, kind);
  catalog.prefabs["newborn_stand"] = {{}, BuildNewbornStand};
}

}  // namespace bedside
