/*
 * Describes eight medicine machines in one table and hands each row to RegisterMachine. The four
 * rows for the basic machines also name a relay function and clip events. A relay function gets
 * the parts of one machine, adds a component to its body, points that component back at the
 * machine and binds clip events to its methods by name. The four upgrade rows end after their
 * spawn component and so bring no relay and no event names of their own.
 */
#include "world/prefabs/ward_machines.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "game/machines/liquid.h"
#include "game/machines/ward_machines.h"
#include "game/machines/ward_relays.h"
#include "world/prefabs/machines.h"
#include "world/prefabs/parts.h"

namespace bedside {
namespace {

constexpr Color kSyrupPink = Color::Hex(0xFF5FA8);

// The relay keeps plain pointers to the machine and to the liquid. The liquid sits on the same
// body as the relay, and the bindings below refer to the relay, so none of the three may be
// removed from a running machine on its own.
void AddPillRelay(const MachineParts& parts) {
  using Relay = PillMachineAnimationEvents;
  Relay& relay = parts.body.Add<Relay>();
  relay.m_PillMachine = &parts.machine;
  relay.m_Liquid = &parts.body.Add<Liquid>(parts.model);
  // This liquid has three front colours, one each for the default, the bag and the mixing, whereas
  // the syrup relay sets a single one.
  relay.m_DefaultFront = PaletteColor("blue");
  relay.m_BagFrontColor = PaletteColor("sun");
  relay.m_MixingFront = PaletteColor("red");
  parts.On("CheckIfCanStartMakeMedicine", relay, &Relay::CheckIfCanStartMakeMedicine);
  parts.On("SpawnMedicine", relay, &Relay::SpawnMedicine);
  parts.On("IncreaseLiquidBottleFuel", relay, &Relay::IncreaseLiquidBottleFuel);
  parts.On("IncreaseLiquidBagFuel", relay, &Relay::IncreaseLiquidBagFuel);
  parts.On("MixingColor", relay, &Relay::MixingColor);
}

void AddSyrupRelay(const MachineParts& parts) {
  using Relay = SyrupMachineAnimationEvent;
  // Given to AddParticles together with the body, so the drops belong to the machine and not to
  // the floor.
  constexpr Vec3 kInKettle{0.12f, 1.35f, 0};
  Relay& relay = parts.body.Add<Relay>();
  relay.m_SyrupMachine = &parts.machine;
  relay.m_Liquid = &parts.body.Add<Liquid>(parts.model);
  relay.m_LiquidFrontColor = kSyrupPink;
  ParticleEmitter& drops = AddParticles(parts.body, "water", kInKettle);
  // The same constant as the liquid's front above, so the drops and the syrup change colour
  // together.
  drops.settings.colors = {kSyrupPink};
  drops.settings.radius = 0.3f;
  // The relay takes a list of emitters; this machine fills it with just one.
  relay.m_WaterParticalSystems = {&drops};
  parts.On("CheckIfCanStartMakeMedicine", relay, &Relay::CheckIfCanStartMakeMedicine);
  parts.On("SpawnMedicine", relay, &Relay::SpawnMedicine);
  parts.On("LiquidIncreasevalue", relay, &Relay::LiquidIncreasevalue);
  parts.On("DecreaseLiquidValue", relay, &Relay::DecreaseLiquidValue);
  parts.On("ActivateWaterParticals", relay, &Relay::ActivateWaterParticals);
  parts.On("DiActivateWaterParticals", relay, &Relay::DiActivateWaterParticals);
}

// Unlike the other three relays this one adds no Liquid. It gets the machine's model itself, and
// the length of the chopping in seconds.
void AddBandageRelay(const MachineParts& parts) {
  using Relay = BandageMachineAnimationEvents;
  constexpr float kChopSeconds = 1.6f;
  Relay& relay = parts.body.Add<Relay>();
  relay.m_BandageMachine = &parts.machine;
  relay.m_Model = &parts.model;
  relay.m_Time = kChopSeconds;
  parts.On("AnimateIngridient", relay, &Relay::AnimateIngridient);
  parts.On("ResetShapeKeys", relay, &Relay::ResetShapeKeys);
  parts.On("DisableObject", relay, &Relay::DisableObject);
}

// The largest relay: besides a liquid it owns a crystal object and two emitters, one placed at the
// dish and one at the needle.
void AddSyringeRelay(const MachineParts& parts) {
  using Relay = SyringeMachineAnimationEvents;
  constexpr Vec3 kInDish{0.5f, 0.9f, 0.18f}, kNeedle{-0.42f, 1.05f, 0.05f};
  constexpr float kLaserSeconds = 1.8f;
  Relay& relay = parts.body.Add<Relay>();
  relay.m_SyringeMachine = &parts.machine;
  relay.m_Liquid = &parts.body.Add<Liquid>(parts.model);
  relay.m_RocksIngridient = &parts.body.AddChild("Crystals");
  // The crystals start inactive, so the dish looks empty until something activates them.
  relay.m_RocksIngridient->SetActive(false);
  // Following the "dish" bone keeps the crystals in the dish while the clip moves it; a fixed
  // place on the body would leave them behind.
  relay.m_RocksIngridient->Add<Model>("syringe_crystals").FollowBone(&parts.model, "dish");
  relay.m_LaserParticalSystem = &AddParticles(parts.body, "sparks", kInDish);
  relay.m_LaserParticalSystem->settings.duration = kLaserSeconds;
  relay.m_SyrupWaterParticals = &AddParticles(parts.body, "water", kNeedle);
  // This name and the next one appear again in the syringe row of the table below. Rename either
  // in both places, or the row and the binding no longer speak of the same event.
  parts.On("StartMachineWorking", relay, &Relay::StartMachineWorking);
  parts.On("SpawnSyringeMedicine", relay, &Relay::SpawnSyringeMedicine);
  parts.On("ActivateSyrupFlued", relay, &Relay::ActivateSyrupFlued);
  parts.On("ResetSyrupFlued", relay, &Relay::ResetSyrupFlued);
  parts.On("ActivateLaserParticals", relay, &Relay::ActivateLaserParticals);
  parts.On("ActivateSyrupWaterParticals", relay, &Relay::ActivateSyrupWaterParticals);
  parts.On("DiActivateSyrupWaterParticals", relay, &Relay::DiActivateSyrupWaterParticals);
  parts.On("ActivateRocksIngridient", relay, &Relay::ActivateRocksIngridient);
  parts.On("DiActivateRocksIngridient", relay, &Relay::DiActivateRocksIngridient);
}

}  // namespace

// A row holds the prefab's name, the functions that add the machine and its medicine spawn, the
// relay function and two event names. The bandage row leaves the first event name empty. Spawn
// components are shared: SyrupMachineMedicineSpawn serves the syrup, bandage and syringe machines,
// and UpgradePillMachineMedicineSpawn the pill, bandage and syringe upgrades, so a change to
// either reaches three machines.
void RegisterWardMachines(Catalog& catalog) {
  // clang-format off
  const MachineKind kinds[] = {
      {"pill_machine", AddA<PillMachine>, AddA<PillMachineMedicineSpawn>,
       AddPillRelay, "CheckIfCanStartMakeMedicine", "SpawnMedicine"},
      {"syrup_machine", AddA<SyrupMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddSyrupRelay, "CheckIfCanStartMakeMedicine", "SpawnMedicine"},
      {"bandage_machine", AddA<BandageMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddBandageRelay, "", "AnimateIngridient"},
      {"syringe_machine", AddA<SyringeMachine>, AddA<SyrupMachineMedicineSpawn>,
       AddSyringeRelay, "StartMachineWorking", "SpawnSyringeMedicine"},
      {"pill_upgrade_machine", AddA<PillUpgradeMachine>, AddA<UpgradePillMachineMedicineSpawn>},
      {"syrup_upgrade_machine", AddA<SyrupUpgradeMachine>, AddA<SyrupUpgradeMachineMedicineSpawn>},
      {"bandage_upgrade_machine", AddA<BandageUpgradeMachine>, AddA<UpgradePillMachineMedicineSpawn>},
      {"syringe_upgrade_machine", AddA<SyringeUpgradeMachine>, AddA<UpgradePillMachineMedicineSpawn>},
  };
  // clang-format on
  for (const MachineKind& kind : kinds) RegisterMachine(catalog, kind);
}

}  // namespace bedside
