/*
 * Builds operation rooms, the beds for after an operation and the surgeon, and checks the finished
 * floor against their rules. A room has one patient spawner and one set of recipes, which its
 * tables share. At each table the bed points to the preparation, the preparation to the operation
 * and the operation back to the bed; the station is left switched off after wiring. The surgeon
 * gets his stations through Floor::Later, since they belong to other fixtures.
 */
#include "world/prefabs/operation.h"

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/economy/elevator.h"
#include "game/economy/rush_hour.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/ai_mover.h"
#include "game/patients/recipe_table.h"
#include "game/player/enter_room.h"
#include "game/rooms/bedside_devices.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/elevator_doors.h"
#include "game/rooms/elevator_patients.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/recovery.h"
#include "game/staff/surgeon.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"
#include "world/prefabs/ward.h"
#include "world/prefabs/worker_parts.h"

namespace bedside {

namespace {

using Kind = ActivitiesObjectEnum;

// The table runs along Z with its head at -Z. Patients are brought and taken away on -X; the doctor operates from +X,
// and the items are laid out on the tray at the foot, where the preparation's pad is.
constexpr Vec2 kTableSize{1.1f, 2.2f};
constexpr Vec2 kDoctorsPlace{1.45f, 0.2f};
constexpr Vec2 kPad{1.2f, 1.2f};
constexpr float kFacingTable = 270;
constexpr Vec2 kStretcherPlace{-2.1f, 0.3f};
constexpr Vec2 kTray{0.95f, 1.55f};
constexpr Vec2 kLampStand{0.4f, -1.55f};
constexpr Vec2 kTraySize{0.7f, 0.5f};
// The pad here is 1.1 deep, so its near edge is at 2.05 - 0.55 = 1.5, which is 0.4 beyond the
// table's foot at 1.1.
constexpr Vec2 kPreparation{0, 2.05f};
constexpr Vec2 kPreparationPad{1.3f, 1.1f};
constexpr Vec3 kChest{0, 0.95f, -0.1f};
constexpr float kItemSpacing = 0.22f;

// Adds one hidden blanket for each severity. The list keeps the severity beside the object, so
// that the one for a given patient can be picked by it.
void AddBlankets(Object& table, std::vector<SurgeryBlanket>& blankets) {
  for (const auto& [severity, model] :
       {std::pair{DeseasesType::Simple, "surgery_blanket"}, std::pair{DeseasesType::Hard, "surgery_blanket_hard"}}) {
    Object& blanket = table.AddChild(model);
    blanket.Add<Model>(model);
    blanket.SetActive(false);
    blankets.push_back({&blanket, severity});
  }
}

// Makes the pad at the foot and a point on the tray for each kind in `items`. CheckOperationRoom
// looks for the recipes' items among these points.
OperationTreatment& AddPreparation(Floor& floor, Fixture& fixture, Object& place, AiPatientActivitie& spot,
                                   Object& tray) {
  auto& treatment = place.AddChild("Preparation").Add<OperationTreatment>();
  WireTreatment(floor, fixture, treatment, spot, {kPreparation, kPreparationPad, 0, kChest});
  const std::vector<MedicineType> kinds = ReadMedicineTypes(fixture["items"]);
  // Centres the row on the tray: three items stand at -0.22, 0 and 0.22, a single one at 0. With
  // no `items` the loop places nothing.
  const float first = -kItemSpacing * static_cast<float>(kinds.size() - 1) / 2;
  for (size_t i = 0; i < kinds.size(); ++i) {
    const float x = first + kItemSpacing * static_cast<float>(i);
    // The point is the item's centre: one that is 0.2 high gets 0.92 + 0.1 = 1.02, which leaves
    // its underside at 0.92.
    Object& point = tray.AddChild("Tray " + std::string(NameOf(kinds[i])), {x, 0.92f + ItemHeight(kinds[i]) / 2, 0});
    treatment.m_MedicineMovingPositions.push_back({&point, 0, kinds[i]});
  }
  return treatment;
}

/// One table with its bed, preparation and station, around `place`.
void BuildTable(Floor& floor, Fixture& fixture, Object& place, AiOperatingPatientSpawner& spawner, Recept& recipes) {
  Object& table = place.AddChild("Table");
  table.Add<Model>("operating_table");
  auto& animator = table.Add<Animator>("operating_table");
  Floor::Block(table, kTableSize);
  Floor::Block(table, {0.4f, 0.4f}, kLampStand);
  AiPatientActivitie& spot = AddBedSpot(floor, fixture, table, Kind::OperationBed);
  Object& tray = AddFurniture(place, "instrument_tray", kTraySize, kTray).object();

  auto& bed = place.AddChild("Bed").Add<EmptyOperationBed>();
  bed.m_AiPatientActivitie = &spot;
  bed.m_AiOperatingPatientSpawner = &spawner;
  bed.m_Recept = &recipes;
  Object& stretcherPlace = floor.AddSpot(fixture, place, "Stretcher", kStretcherPlace);
  bed.m_AiMovePosition = &stretcherPlace;
  bed.m_LifeMonitor = {&AddTableMonitor(place, {-0.95f, -1.35f}, 20), &AddTableMonitor(place, {0.95f, -1.35f}, -20)};
  AddBlankets(table, bed.m_SurgaryBlanket);

  auto& operation = AddStationSpot(floor, fixture, place).Add<PatientOperation>();
  WireOperationStation(floor, fixture, place, operation, spot, animator, "scalpel");
  operation.m_LabelEnum = LabelKind("OperationDiagnozeLabel");
  // A copy, taken after AddBlankets has filled the list. Both lists point to the same two
  // blankets, but one added to the bed's list later would not reach the operation.
  operation.m_SurgaryBlanket = bed.m_SurgaryBlanket;
  operation.m_EmptyOperationBed = &bed;
  operation.m_MedicalStretcherSpawnPosition = &stretcherPlace;

  // Made last, because it needs the spot, the tray and the operation. The bed was made before it
  // and so gets its pointer only now.
  OperationTreatment& preparation = AddPreparation(floor, fixture, place, spot, tray);
  preparation.m_PatientOperation = &operation;
  bed.m_OperationTreatment = &preparation;
}

/// Its tables stand at the offsets that `tables` lists, or one at its own place; their patients come up in turn.
void BuildOperationRoom(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  auto& spawner = root.Add<AiOperatingPatientSpawner>();
  spawner.m_AiPatientReceiverSpawner = &AddPorters(root);
  // A kind from `diseases` keeps the default severity; only `hard` sets Hard, which the rule about
  // after-operation beds counts. A kind in both lists is entered twice.
  for (const MedicineType kind : ReadMedicineTypes(fixture["diseases"])) spawner.m_DeseasesTypes.push_back({kind});
  for (const MedicineType kind : ReadMedicineTypes(fixture["hard"]))
    spawner.m_DeseasesTypes.push_back({kind, DeseasesType::Hard});

  Recept& recipes = AddRecipes(floor, fixture, "operation");
  std::vector<Vec2> offsets;
  for (const ContentNode& offset : fixture["tables"].Items()) offsets.push_back(offset.As<Vec2>());
  // Without `tables` one table stands at the room's own place, so there is at least one
  // preparation and one station for CheckOperationRoom to read.
  if (offsets.empty()) offsets.push_back({0, 0});
  for (size_t i = 0; i < offsets.size(); ++i) {
    BuildTable(floor, fixture, root.AddChild("Table " + std::to_string(i + 1), OnMap(offsets[i])), spawner, recipes);
  }
}

// A ward bed with a drip and a treatment class of its own, which BuildBed gets from the function
// passed to it.
void BuildAfterOperationBed(Floor& floor, Fixture& fixture) {
  const WardBedParts bed = BuildBed(floor, fixture, Kind::AfterLegOperationBed, [](Object& object) -> Treatment& {
    return object.Add<LegOperationPatientTreatment>();
  });
  // The cast holds because the function above adds exactly this class; change the two together.
  auto& treatment = static_cast<LegOperationPatientTreatment&>(bed.treatment);
  treatment.m_PatientTreatmentType = PatientTreatmentType::Bed;
  // Captures only the cleaning part, since the local `bed` ends with this function. A patient made
  // healthy here switches the bed's cleaning area on.
  treatment.m_HealthyPacient.Add([&cleaning = bed.cleaning](AiPatientController&) { cleaning.ActivateCleaningArea(); });

  // The drip stands at the head, on the aisle's side.
  Object& stand = fixture.root.AddChild("Drip", {-0.75f, 0, -0.95f});
  stand.Add<Model>("iv_pole");
  Floor::Block(stand, {0.3f, 0.3f});
  auto& drip = stand.Add<DropperAnim>();
  drip.m_MeshRenderer = &stand.AddChild("Bag", {0, 1.55f, 0});
  drip.m_MeshRenderer->Add<Model>("drip_bag");
  drip.m_Liquid = &drip.m_MeshRenderer->AddChild("Liquid", {0, -0.15f, 0});
  drip.m_Liquid->Add<Model>("drip_liquid");
  // Hides the liquid too, which is the bag's child; the pole stays in sight.
  drip.m_MeshRenderer->SetActive(false);
  // The kinds in `drips` share the one drip; a kind left out has no entry in the list.
  for (const MedicineType kind : ReadMedicineTypes(fixture["drips"])) treatment.m_DropperList.push_back({kind, &drip});
}

void BuildSurgeon(Floor& floor, Fixture& fixture) {
  auto& surgeon = fixture.root.Add<AiOperationRoomDoctorController>();
  AssembleWorker(floor, fixture, surgeon, "surgeon");
  surgeon.m_PacientServiceSpeed = fixture["speed"].Or(surgeon.m_PacientServiceSpeed);
  // The stations are named by fixture id and may be built after the surgeon, so the search waits.
  // A room with two tables yields two, one for each AiDoctorTreatment that WireOperationStation
  // added.
  floor.Later([&floor, &fixture, &surgeon] {
    for (const ContentNode& id : fixture["stations"].Items()) {
      for (const AiDoctorTreatment* station : floor.FixtureOf(id).root.GetAllInChildren<AiDoctorTreatment>()) {
        surgeon.m_MedicineMachines.push_back(station->ReturnOperation());
      }
    }
  });
}

void CheckOperationRoom(Floor& floor, const Fixture& fixture) {
  const auto require = [&](bool holds, const char* rule) { floor.Require(holds, fixture.node, rule); };
  const auto& spawner = *fixture.root.Get<AiOperatingPatientSpawner>();
  require(!spawner.m_DeseasesTypes.empty(), "an operation room needs at least one disease");
  require(std::ranges::count(floor.Fixtures(), "elevator", &Fixture::prefab) > 0,
          "an operation room's patients come by the elevator");
  // The first table's preparation stands for all of them, since each table lays out the same
  // `items`.
  const auto* preparation = fixture.root.GetInChildren<OperationTreatment>();
  for (const PacientTreatmentRecept& recipe : fixture.root.Get<Recept>()->m_PacientTreatmentRecept) {
    for (const MedicineRequirement& need : recipe.m_Medicine) {
      require(std::ranges::count(preparation->m_MedicineMovingPositions, need.m_MedicineType,
                                 &MedicineMovingPositions::m_MedicineType) > 0,
              "an operation room lays out every item of its recipes: list each under `items`");
    }
  }
  const bool hard = std::ranges::count(spawner.m_DeseasesTypes, DeseasesType::Hard, &PatientType::m_DeseasesType) > 0;
  const bool beds =
      std::ranges::any_of(floor.Fixtures(), [](const Fixture& other) { return other.prefab == "after_operation_bed"; });
  // Hard patients imply a bed; a room without them passes with no such bed on the floor.
  require(!hard || beds, "an operation room with hard patients needs an after-operation bed");

  const PatientOperation& operation = *fixture.root.GetInChildren<PatientOperation>();
  // A second animator on the same graph tries the change out, so the table's own stays in its
  // state. Half a second after StartWorking is set, the state must no longer be `idle`.
  Animator probe(&operation.m_XrayAnimator->graph());
  probe.SetBool("StartWorking", true);
  probe.Advance(0.5f);
  require(probe.StateName() != "idle", "the operating table's clips must answer StartWorking");
}

}  // namespace

LifeMonitor& AddTableMonitor(Object& root, Vec2 at, float yaw) {
  Object& object = root.AddChild("Monitor", OnMap(at), yaw);
  object.Add<Model>("surgery_monitor");
  Floor::Block(object, {0.5f, 0.4f});
  auto& monitor = object.Add<LifeMonitor>();
  monitor.m_Animator = &object.Add<Animator>("life_monitor");
  auto& lamp = object.Add<LifeMonitorLamp>();
  lamp.m_ParticalSystem = &AddParticles(object, "lamp_blink", {0, 1.5f, 0});
  // The lamp answers an event of the animator, so it keeps time with the clip. The reference holds
  // because both are on the same object.
  monitor.m_Animator->On("ActivatePartical", [&lamp] { lamp.ActivatePartical(); });
  return monitor;
}

AiPatientReceiverSpawner& AddPorters(Object& root) {
  auto& pool = root.Add<AiPatientReceiverSpawner>();
  // A static member, so this one function serves the porters of every pool, and setting it again
  // for another room changes nothing. The siren is asked at each call, not once here.
  AiOperatintPatientReceiver::m_IsRushHour = [] { return SirenaManager::Instance()->GetIsSirenaActive(); };
  // The pool is given a function that makes a porter on demand. It captures nothing, so it does
  // not depend on `root`, and it returns the porter still switched off.
  pool.m_AiOperatingPatientReceiver = []() -> AiOperatintPatientReceiver& {
    Object& object = Object::Create("Porter");
    object.SetActive(false);
    auto& porter = object.Add<AiOperatintPatientReceiver>();
    porter.m_AiMover = &AddWalker(object, "elevator_porter");
    porter.m_AiMover->SetWalkspeed(2.5f);
    porter.m_Animator = porter.m_AiMover->m_Animator;
    porter.m_DefaultOverrideController = FindOverrides("empty_handed");
    porter.m_PushMedicalStretcherOverrideController = FindOverrides("push");
    object.Add<EnterRoom>();
    return porter;
  };
  return pool;
}

// The operation must already be on its object, and that object must stand and face as it will
// stay, because the trigger is measured from it once. The pad and the trigger hang on the station
// and are switched off with it; the labels, effects and money pile hang on `place` and are not.
void WireOperationStation(Floor& floor, Fixture& fixture, Object& place, OperationStation& operation,
                          AiPatientActivitie& spot, Animator& animator, const std::string& padIcon) {
  Object& station = operation.object();
  station.Add<AiDoctorTreatment>();
  operation.m_DiagnozeType = DiagnozeType::Operation;
  operation.m_MaxServiceTime = fixture["service"].Or(operation.m_MaxServiceTime);
  operation.m_RugPlane = &AddPad(station, {0, 0}, kPad, padIcon);
  operation.m_Collider = &AddStationTrigger(station, *operation.m_RugPlane);
  operation.m_DiagnozeRug = operation.m_RugPlane->object().Parent();
  operation.m_AiMovingPosition = &station;
  operation.m_PaTientActivitie = &spot;
  operation.m_XrayAnimator = &animator;
  operation.m_MedicineMovingPosition = &place.AddChild("Chest", kChest);
  operation.m_HealhParticals = &AddParticles(place, "heal", kChest);
  operation.m_DustParticals = &AddParticles(place, "dust", kChest);
  operation.m_LabelPosition = &place.AddChild("Label", {0, 2.6f, 0});
  operation.m_LabelAIPosition = &place.AddChild("Staff's label", {0, 2.3f, 0});
  operation.m_ClientPay = &AddMoneyPile(floor, fixture, place, {1.9f, -1.7f});
  station.SetActive(false);
}

// Returns the bare spot, so that each kind of room can add its own class of OperationStation
// before the wiring.
Object& AddStationSpot(Floor& floor, const Fixture& fixture, Object& place) {
  return floor.AddSpot(fixture, place, "Station", kDoctorsPlace, kFacingTable);
}

namespace {

void RegisterOperation(Catalog& catalog) {
  catalog.prefabs["operation_room"] = {{"diseases", "hard", "items", "recipes", "service", "tables"},
                                       BuildOperationRoom};
  catalog.prefabs["after_operation_bed"] = {{"recipes", "model", "drips"}, BuildAfterOperationBed};
  catalog.prefabs["surgeon"] = {{"stations", "speed"}, BuildSurgeon};
  catalog.rules.push_back([](Floor& floor) {
    const bool rooms = std::ranges::count(floor.Fixtures(), "operation_room", &Fixture::prefab) > 0;
    for (const Fixture& fixture : floor.Fixtures()) {
      // Matches the prefab's name, so other rooms built from the same parts are not checked by
      // this rule.
      if (fixture.prefab == "operation_room") CheckOperationRoom(floor, fixture);
      if (fixture.prefab == "after_operation_bed")
        floor.Require(rooms, fixture.node, "an after-operation bed takes its patients from an operation room");
    }
  });
}

}  // namespace

const CatalogFamily kFamily("operation", RegisterOperation);

}  // namespace bedside
