/*
 * Registers the second floor's machines from a table in which a row names a prefab, the functions
 * that add its controller and its spawner, and one that adds the parts special to it. These last
 * functions receive the machine as MachineParts and add props, liquids and relays, tying relay
 * methods to named events of the model's animation. The gold printers also need each other's
 * controller and spawner, so they put that link off with `floor.Later`.
 */
#include "world/prefabs/surgery_machines.h"

#include "engine/model/model.h"
#include "game/machines/liquid.h"
#include "game/machines/surgery_machines.h"
#include "game/machines/surgery_relays.h"
#include "world/floor/floor.h"
#include "world/prefabs/machines.h"

namespace bedside {
namespace {

// Gives the body's liquid, adding one on the first call, so callers for the same body share a
// single Liquid.
Liquid& LiquidOf(const MachineParts& parts) {
  Liquid* liquid = parts.body.Get<Liquid>();
  return liquid ? *liquid : parts.body.Add<Liquid>(parts.model);
}

/// A prop that rides on a bone of the machine.
Object& AddProp(const MachineParts& parts, const std::string& model, const std::string& bone, Vec3 offset = Vec3(0)) {
  // The child is named after its model and starts hidden; `offset` is its position under the body.
  Object& prop = parts.body.AddChild(model, offset);
  prop.Add<Model>(model).FollowBone(&parts.model, bone);
  prop.SetActive(false);
  return prop;
}

/// The tool box pops up on the lid and throws its rolls onto the tray. The rolls are not the box's, since it shrinks
/// away while the last of them is still in the air.
void AddOperationBandageParts(const MachineParts& parts) {
  constexpr int kRolls = 3;
  constexpr float kRollPitch = 0.28f;
  // The cast is unchecked. It holds because this function stands in the same table row as
  // AddA<OperationBandageMachine>.
  auto& machine = static_cast<OperationBandageMachine&>(parts.machine);
  // The results of FindBone are used directly as indices, so the model must have bones named "lid"
  // and "tray". The pivots are read once, while building; box, rolls and spots are placed there
  // and do not follow the bones.
  const Vec3 lid = parts.model.asset()->bones()[parts.model.asset()->FindBone("lid")].pivot;
  const Vec3 tray = parts.model.asset()->bones()[parts.model.asset()->FindBone("tray")].pivot;
  machine.m_ToolBox = &parts.body.AddChild("Tool box", lid);
  machine.m_ToolBox->Add<Model>("operation_tool_box_prop");
  machine.m_ToolBox->SetActive(false);
  for (int i = 0; i < kRolls; ++i) {
    // Centres the row on the bone: for three rolls, i = 0, 1, 2 gives -0.28, 0 and 0.28 m.
    const Vec3 across{(static_cast<float>(i) - (kRolls - 1) / 2.f) * kRollPitch, 0, 0};
    // Rolls start 0.2 m above the lid at half the tray's spacing, -0.14, 0 and 0.14 m, and so fan
    // out on their way to the tray.
    Object& roll = parts.body.AddChild("Roll", lid + Vec3(0, 0.2f, 0) + across * 0.5f);
    roll.Add<Model>("operation_roll_prop");
    roll.SetActive(false);
    machine.m_BandageIngridients.push_back(&roll);
    Object& spot = parts.body.AddChild("Roll spot", tray + across);
    spot.Add<Model>("operation_roll_prop");
    spot.SetActive(false);
    // Filled in the same pass as `m_BandageIngridients`, so index i in both lists means the same
    // place in the row.
    machine.m_BandageAnimation.push_back({&spot});
  }
}

// The same event name stands in the machine's table row; rename both together.
void AddOintmentRelay(const MachineParts& parts) { parts.Starts("CheckIfMachineCanStartWork"); }

// `kPaint` is a function and not a colour, so the palette is looked up when a machine is built. It
// is what lets the green and the blue machine share this code.
template <Color (*kPaint)()>
void AddOintmentColorRelay(const MachineParts& parts) {
  using Relay = OintmentColorMachineAnimationEvent;
  Relay& relay = parts.body.Add<Relay>();
  relay.m_OintmentColorMachine = &parts.machine;
  relay.m_Liquid = &LiquidOf(parts);
  relay.m_DefaultFront = PaletteColor("white");
  relay.m_OintmantFrontColor = PaletteColor("mint");
  relay.m_OintmantColorFrontColor = kPaint();
  parts.On("CheckIfCanStartMakeMedicine", relay, &Relay::CheckIfCanStartMakeMedicine);
  parts.On("IncreaseLiquidOintmantFuel", relay, &Relay::IncreaseLiquidOintmantFuel);
  parts.On("IncreaseLiquidCOlorIngridientFuel", relay, &Relay::IncreaseLiquidCOlorIngridientFuel);
  parts.On("RemoveFuel", relay, &Relay::RemoveFuel);
}

Color GreenPaint() { return PaletteColor("green"); }
Color BluePaint() { return PaletteColor("blue"); }

void AddDropperRelay(const MachineParts& parts) {
  using Relay = DropperMachineAnimationEvents;
  Relay& relay = parts.body.Add<Relay>();
  relay.m_DropperMachine = &parts.machine;
  relay.m_Liquid = &LiquidOf(parts);
  parts.On("CheckIfCanStartMakeMedicine", relay, &Relay::CheckIfCanStartMakeMedicine);
}

void AddToolsRelay(const MachineParts& parts) { parts.Lays("SpawnToolbox"); }

void AddPrinterRelay(const MachineParts& parts) { parts.Lays("SpawnMedicine"); }

/// Each printer of the pair finds the other through its floor line's `pair`, and its model's relay drives both.
template <bool kArm>
void AddGoldPrinterParts(const MachineParts& parts) {
  // Unchecked as well: both gold printers' rows add an UpgradePartsMachine.
  auto& printer = static_cast<UpgradePartsMachine&>(parts.machine);
  printer.m_AnimationString = "Plate";
  // Hidden at first, and bound to the "plate" bone so that it moves with the plate.
  printer.m_GoldPartObject = &AddProp(parts, kArm ? "item_arm_gold_printed" : "item_leg_gold_printed", "plate");
  auto& relay = parts.body.Add<UpgradePartsMachineAnimationEvents>();
  parts.On("SpawnArm", relay, &UpgradePartsMachineAnimationEvents::SpawnArm);
  parts.On("SpawnLeg", relay, &UpgradePartsMachineAnimationEvents::SpawnLeg);
  parts.On("DisableGoldParts", relay, &UpgradePartsMachineAnimationEvents::DisableGoldParts);
  parts.On("ActivateIngridiantSpots", relay, &UpgradePartsMachineAnimationEvents::ActivateIngridiantSpots);
  Floor& floor = parts.floor;
  // The deferred step may run after `parts` is gone, so it captures a copy of this node and
  // references to the floor and the components, but not `parts` itself.
  const ContentNode pair = parts.fixture["pair"];
  floor.Later([&floor, &printer, &relay, pair] {
    auto& other = floor.Link<UpgradePartsMachine>(pair);
    // Passes while the other printer has no partner yet or already points back to this one, so
    // either of the two may be linked first. It fails if the other is already tied to a third.
    if (other.m_UpgradePartsMachine && other.m_UpgradePartsMachine != &printer) pair.Fail("that one has another pair");
    if (&other == &printer) pair.Fail("a printer pairs with another");
    printer.m_UpgradePartsMachine = &other;
    // Sorts the two by role: the arm printer takes itself as `arm` and the other as `leg`, the leg
    // printer the reverse. Both relays thus end with the same arm and leg.
    UpgradePartsMachine& arm = kArm ? printer : other;
    UpgradePartsMachine& leg = kArm ? other : printer;
    relay.m_ArmManager = &arm;
    // The spawners are read from both controllers, another reason to wait until both printers are
    // built.
    relay.m_ArmSpawner = arm.m_MedicineSpawner;
    relay.m_LegManager = &leg;
    relay.m_LegSpawner = leg.m_MedicineSpawner;
  });
}

}  // namespace

// Fields are matched by position, so a new one in MachineKind must not shift those in use.
// `arm_printer_machine` runs on the LegPrinter classes too, so a change to them reaches both
// printers. The table is local: nothing may keep a reference to a row after this returns.
void RegisterSurgeryMachines(Catalog& catalog) {
  // clang-format off
  const MachineKind kinds[] = {
      {"operation_bandage_machine", AddA<OperationBandageMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddOperationBandageParts},
      {"operation_tools_machine", AddA<OperationToolsMachine>, AddA<OPerationToolsMachineMedicineSpawn>,
       AddToolsRelay, "", "SpawnToolbox"},
      {"ointment_machine", AddA<OintmentMachine>, AddA<OintmentMachineMedicineSpawn>,
       AddOintmentRelay, "CheckIfMachineCanStartWork"},
      {"ointment_color_machine_1", AddA<OintmentColorMachine>, AddA<OintmentMachineMedicineSpawn>,
       AddOintmentColorRelay<GreenPaint>, "CheckIfCanStartMakeMedicine", "", "ointment_color_machine"},
      {"ointment_color_machine_2", AddA<OintmentColorMachine>, AddA<OintmentMachineMedicineSpawn>,
       AddOintmentColorRelay<BluePaint>, "CheckIfCanStartMakeMedicine", "", "ointment_color_machine"},
      {"dropper_machine_1", AddA<DropperMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddDropperRelay, "CheckIfCanStartMakeMedicine", "", "dropper_machine"},
      {"dropper_machine_2", AddA<DropperMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddDropperRelay, "CheckIfCanStartMakeMedicine", "", "dropper_machine"},
      {"leg_printer_machine", AddA<LegPrinterMachine>, AddA<LegPrinterMedicineSpawner>,
       AddPrinterRelay, "", "SpawnMedicine"},
      {"arm_printer_machine", AddA<LegPrinterMachine>, AddA<LegPrinterMedicineSpawner>,
       AddPrinterRelay, "", "SpawnMedicine"},
      {"arm_gold_printer", AddA<UpgradePartsMachine>, AddA<UpgradePrinterMedicineSpawner>,
       AddGoldPrinterParts<true>, "", "SpawnArm", "", "leg_gold_printer"},
      {"leg_gold_printer", AddA<UpgradePartsMachine>, AddA<UpgradePrinterMedicineSpawner>,
       AddGoldPrinterParts<false>, "", "SpawnLeg", "", "arm_gold_printer"},
  };
  // clang-format on
  for (const MachineKind& kind : kinds) RegisterMachine(catalog, kind);
}

}  // namespace bedside
