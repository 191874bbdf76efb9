/// The births: the delivery room with its beds, station and porters; the newborn's cot beside its stand; the women's
/// ward bed with the spot where the mother waits for her child; the delivery nurse and the pharmacy worker.
#include "game/rooms/births.h"

#include <map>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/model/model_asset.h"
#include "game/items/desk.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/machines/child_machines.h"
#include "game/patients/activity_spot.h"
#include "game/patients/ai_mover.h"
#include "game/patients/patient.h"
#include "game/patients/patient_looks.h"
#include "game/patients/recipe_table.h"
#include "game/player/camera_holder.h"
#include "game/player/player_controller.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/empty_bed.h"
#include "game/rooms/mothers.h"
#include "game/staff/birth_nurse.h"
#include "game/staff/pharmacy_worker.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/operation.h"
#include "world/prefabs/parts.h"
#include "world/prefabs/patients.h"
#include "world/prefabs/ward.h"
#include "world/prefabs/worker_parts.h"

namespace bedside {

namespace {

using Kind = ActivitiesObjectEnum;

// The delivery bed runs along Z with its head at -Z, as the operating table does. The mother is brought and leaves on
// -X; her newborn's little stretcher waits at the head, hers at the side. The blanket is laid on the tray at the foot,
// but handed over at the head: the room faces north, and a pad beyond the foot would lie behind the bed and her.
constexpr Vec2 kBedSize{1.1f, 2.2f};
constexpr Vec2 kMotherStretcher{-2.1f, 0.3f};
constexpr Vec2 kNewbornStretcher{-2.1f, -2.1f};
constexpr Vec3 kNewbornAppears{-0.6f, 0.9f, -0.4f};
constexpr Vec2 kTray{0.95f, 1.55f};
constexpr Vec2 kTraySize{0.7f, 0.5f};
constexpr Vec2 kPreparation{0, -2.05f};
constexpr Vec2 kPreparationPad{1.3f, 1.1f};
constexpr Vec3 kChest{0, 0.95f, -0.1f};
constexpr Vec3 kNeedBedLabel{0, 2.9f, 0};
// Beside a women's bed, on the side away from the aisle: where the mother waits for her child.
constexpr Vec2 kWaitingSpot{1.5f, 0.6f};
constexpr Vec2 kWaitingPad{1.5f, 1.9f};
constexpr Vec2 kWaitingPadSize{1.2f, 1.1f};
// A newborn is small: the people's rig at this size, swaddled.
constexpr float kNewbornScale = 0.42f;
constexpr float kCotMattress = 0.62f;
constexpr MedicineType kBlankets[] = {MedicineType::Blanket, MedicineType::BlanketB, MedicineType::BlanketC,
                                      MedicineType::BlanketD};

/// A newborn in every skin, each looking ill until it has had its bottle, and swaddled in its blanket's colour.
AiPatientController& BuildNewborn() {
  AiPatientController& newborn = BuildPatient("newborn_light", SkinType::White);
  newborn.object().SetLocalScale(kNewbornScale);
  PacientSkinChange& looks = *newborn.m_PacientSkinChange;
  looks.m_PacientDeseases.clear();
  for (const auto& [skin, name] :
       {std::pair{SkinType::White, "light"}, std::pair{SkinType::Asian, "tan"}, std::pair{SkinType::Black, "dark"}}) {
    for (const MedicineType blanket : kBlankets) {
      const std::string model = std::string("newborn_") + name;
      PacientDesease& look = looks.m_PacientDeseases.emplace_back();
      look.m_MedicineNeeded = blanket;
      look.m_SkinType = skin;
      look.m_MeshDesease = FindModel(model + "_ill");
      look.m_MeshAfterDiagnozeArea = look.m_MeshHealty = FindModel(model);
      look.m_AnimationOverrideControllerDesease = look.m_AnimationOverrideControllerAfterDiagnoze =
          FindOverrides("patient_default");
    }
  }
  return newborn;
}

FirstPatientPickChildBorn& AddFirstPick(Floor& floor, Fixture& fixture) {
  Object& object = fixture.root.AddChild("First pick");
  floor.MakeSaved(object, fixture.id + "/first_pick");
  auto& first = object.Add<FirstPatientPickChildBorn>();
  floor.Later([&floor, &first] {
    first.m_PlaceView = &floor.The<PlayerController>();
    for (Fixture& other : floor.Fixtures()) {
      if (other.prefab == "newborn_bed" && !first.m_ChildBedMovingPosition)
        first.m_ChildBedMovingPosition = &other.root;
      if (other.prefab == "mother_bed" && !first.m_WomenBedMovingPosition) first.m_WomenBedMovingPosition = &other.root;
    }
  });
  return first;
}

/// One delivery bed with its preparation and station, around `place`.
void BuildDeliveryBed(Floor& floor, Fixture& fixture, Object& place, AiChildBirthPatientSpawner& spawner,
                      Recept& recipes, AiBornChildCharacterSpawner& newborns, FirstPatientPickChildBorn& first) {
  Object& frame = place.AddChild("Delivery bed");
  frame.Add<Model>("delivery_bed");
  auto& animator = frame.Add<Animator>("delivery_bed");
  Floor::Block(frame, kBedSize);
  AiPatientActivitie& spot = AddBedSpot(floor, fixture, frame, Kind::OperationBed);
  Object& tray = AddFurniture(place, "instrument_tray", kTraySize, kTray).object();

  auto& bed = place.AddChild("Bed").Add<EmptyChildBirdBed>();
  bed.m_AiPatientActivitie = &spot;
  bed.m_AiOperatingPatientSpawner = &spawner;
  bed.m_Recept = &recipes;
  Object& motherStretcher = floor.AddSpot(fixture, place, "Stretcher", kMotherStretcher);
  bed.m_AiMovePosition = &motherStretcher;
  bed.m_NeedBedLabelPosition = &place.AddChild("Need a bed", kNeedBedLabel);
  bed.m_LifeMonitor = {&AddTableMonitor(place, {0.95f, -1.35f}, -20)};

  auto& operation = AddStationSpot(floor, fixture, place).Add<ChildBirthOperation>();
  WireOperationStation(floor, fixture, place, operation, spot, animator, "baby_footprints");
  operation.m_LabelEnum = LabelKind("OperationDiagnozeLabel");
  operation.m_MedicalStretcherSpawnPosition = &motherStretcher;
  operation.m_ChildBornStretcherSpawnPosition =
      &floor.AddSpot(fixture, place, "Newborn's stretcher", kNewbornStretcher);
  operation.m_ChildBornSpawnPosition = &place.AddChild("Newborn", kNewbornAppears);
  operation.m_BornChildCharacterSpawner = &newborns;
  operation.m_FirstPatientPickChildBorn = &first;
  operation.m_EmptyChildBirthBed = &bed;
  bed.m_ChildBirthOperation = &operation;

  auto& preparation = place.AddChild("Preparation").Add<OperationChildBirthTreatment>();
  WireTreatment(floor, fixture, preparation, spot, {kPreparation, kPreparationPad, 0, kChest});
  preparation.m_MedicineMovingPosition = &tray.AddChild("Blanket", {0, 0.95f, 0});
  preparation.m_PatientOperation = &operation;
  bed.m_OperationTreatment = &preparation;
}

/// Its delivery beds stand at the offsets that `beds` lists, or one at its own place; its mothers come up in turn.
void BuildBirthRoom(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  auto& spawner = root.Add<AiChildBirthPatientSpawner>();
  spawner.m_AiPatientReceiverSpawner = &AddPorters(root);
  std::vector<MedicineType> kinds = ReadMedicineTypes(fixture["diseases"]);
  if (kinds.empty()) kinds = {MedicineType::Blanket};
  for (const MedicineType kind : kinds) spawner.m_DeseasesTypes.push_back({kind});
  spawner.m_Takes = [](const AiPatientController& patient) { return patient.m_CanBeMother; };

  auto& newborns = root.Add<AiBornChildCharacterSpawner>();
  newborns.m_AiPatientController.push_back(BuildNewborn);
  root.Add<ChildBedManager>();
  FirstPatientPickChildBorn& first = AddFirstPick(floor, fixture);

  Recept& recipes = AddRecipes(floor, fixture, "delivery");
  std::vector<Vec2> offsets;
  for (const ContentNode& offset : fixture["beds"].Items()) offsets.push_back(offset.As<Vec2>());
  if (offsets.empty()) offsets.push_back({0, 0});
  for (size_t i = 0; i < offsets.size(); ++i) {
    Object& place = root.AddChild("Delivery " + std::to_string(i + 1), OnMap(offsets[i]));
    BuildDeliveryBed(floor, fixture, place, spawner, recipes, newborns, first);
  }
}

/// The room whose cradles and mothers a bed belongs to: the one that `delivery` names, or the floor's first.
ChildBedManager& RoomOfBed(Floor& floor, const Fixture& fixture) {
  if (fixture["delivery"]) return floor.Link<ChildBedManager>(fixture["delivery"]);
  for (Fixture& other : floor.Fixtures()) {
    if (other.prefab == "birth_room") return *other.root.Get<ChildBedManager>();
  }
  fixture.node.Fail("a newborn's or a mother's bed needs a birth room");
}

/// A cot for a newborn, which wraps it into the cradle of the newborn stand that `stand` names.
void BuildNewbornBed(Floor& floor, Fixture& fixture) {
  const WardBedParts parts = BuildBed(
      floor, fixture, Kind::BornChildBed,
      [](Object& object) -> Treatment& { return object.Add<BornChiltPatientTreatment>(); }, true, "newborn_cot",
      "newborn");
  auto& treatment = static_cast<BornChiltPatientTreatment&>(parts.treatment);
  // A newborn is too small to climb in from the side: it is laid flat on the mattress, as on a stretcher.
  parts.spot.m_OwnAnimations = FindOverrides("spot_stretcher");
  parts.spot.m_StartInteractivePosition->SetLocalPosition(kUp * kCotMattress);
  parts.spot.m_StartInteractivePosition->SetLocalRotation(Yaw(180));
  floor.Unspot(*parts.spot.m_StartInteractivePosition);
  treatment.m_CostumerTips = nullptr;  // The family pays when the mother leaves.
  parts.bed->m_ChildBed = true;
  PatientBedManager& beds = floor.The<PatientBedManager>();
  std::erase(beds.m_EmptyBedList, parts.bed);
  beds.m_ChildBornEmptyBed.push_back(parts.bed);

  auto& cradle = fixture.root.Add<ChildSpawnerController>();
  cradle.m_EmptyBed = parts.bed;
  treatment.m_ChildSpawnerController = &cradle;
  floor.Later([&floor, &fixture, &cradle] {
    cradle.m_SpawnChild = &floor.Link<ChildMedicineSpawner>(fixture["stand"]);
    cradle.m_PickUp = &floor.Link<MedicinePickUpPosition>(fixture["stand"]);
    cradle.m_PickUp->m_Taken.Add([&cradle] { cradle.BundleTaken(); });
    cradle.m_SpriteRenderer = &AddPadIcon(*cradle.m_PickUp->m_RugPlane, ModelNameOf(MedicineType::BlanketChild));
    RoomOfBed(floor, fixture).m_ChildSpawnerController.push_back(&cradle);
  });
}

/// A women's ward bed, with the spot beside it where the mother waits for her child and pays for her stay.
void BuildMotherBed(Floor& floor, Fixture& fixture) {
  const WardBedParts parts = BuildBed(
      floor, fixture, Kind::WomenPatientRoomActivitie,
      [](Object& object) -> Treatment& { return object.Add<WomenPatientTreatment>(); }, true, "ward_bed_pink",
      "mother");
  auto& ward = static_cast<WomenPatientTreatment&>(parts.treatment);
  AiPatientActivitie& waiting =
      AddPatientSpot(floor, fixture, fixture.root, Kind::WomenWaitingChild, "spot_standing", kWaitingSpot, 180);
  waiting.m_ReceptSpotLabel = &waiting.object().AddChild("Bubble", {kWaitingSpot.x, 2.1f, kWaitingSpot.y});

  auto& reunion = fixture.root.AddChild("Reunion").Add<WomenWaitingChildPatientTreatment>();
  WireTreatment(floor, fixture, reunion, waiting,
                {kWaitingPad, kWaitingPadSize, 0, {kWaitingSpot.x, 1, kWaitingSpot.y}});
  reunion.object().SetActive(true);
  reunion.m_RugPlane->object().Parent()->SetActive(false);
  reunion.m_CostumerTips = parts.treatment.m_CostumerTips;
  parts.treatment.m_CostumerTips = nullptr;  // She pays for the whole stay once she has her child.
  reunion.m_CleaningBed = &parts.cleaning;
  reunion.m_PatientTreatmentType = PatientTreatmentType::Bed;
  ward.m_WomenChildWaitingActivitie = &waiting;
  ward.m_WomenWaitingChildPatientTreatment = &reunion;

  // One recipe for each blanket: the newborn in it.
  reunion.m_PatientRecept = &reunion.object().Add<Recept>();
  for (const MedicineType blanket : kBlankets) {
    PacientTreatmentRecept& recipe = reunion.m_PatientRecept->m_PacientTreatmentRecept.emplace_back();
    recipe.m_Medicine.push_back({Recept::ReturnChildMedicineType(blanket), 1});
  }
  floor.Later([&floor, &fixture, &reunion] { reunion.m_ChildBedManager = &RoomOfBed(floor, fixture); });
}

/// Serves the treatments of the fixtures that `beds` lists, from the outputs of those that `outputs` lists.
void BuildBirthNurse(Floor& floor, Fixture& fixture) {
  auto& nurse = fixture.root.Add<AiChildBornNurseController>();
  AssembleCarrier(floor, fixture, nurse, "nurse");
  floor.Later([&floor, &fixture, &nurse] {
    for (const ContentNode& id : fixture["beds"].Items()) {
      for (const NurseTreatment* marker : floor.FixtureOf(id).root.GetAllInChildren<NurseTreatment>()) {
        nurse.m_PatientTreatment.push_back(marker->ReturnPatientTreatment());
      }
    }
    for (const ContentNode& id : fixture["outputs"].Items()) {
      for (MedicinePickUpPosition* output : floor.FixtureOf(id).root.GetAllInChildren<MedicinePickUpPosition>()) {
        nurse.m_MedicinePickUpPosition.push_back(output);
      }
    }
  });
}

/// Walks `routes`, each a pair of a machine and the desk that its output stocks.
void BuildPharmacyWorker(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  auto& worker = root.Add<AIPharmacyWorkerController>();
  worker.m_AiMover = &AddWalker(root, "pharmacy_worker");
  worker.m_MedicineHolder = &AddCarriedStack(root, *worker.m_AiMover->m_Animator);
  worker.m_MedicineHolder->SetMaxMedicineCapacity(fixture["capacity"].Or(4));
  worker.m_OneMedicinePickUpCapacity = fixture["per_output"].Or(worker.m_OneMedicinePickUpCapacity);
  worker.m_DefaultMovePosition = &Object::Create(fixture.id + " home");
  floor.Later([&floor, &fixture, &worker] {
    for (const ContentNode& route : fixture["routes"].Items()) {
      const std::vector<ContentNode> ends = route.Items();
      if (ends.size() != 2) route.Fail("a route is [machine, desk]");
      worker.m_MedicinePickUpHold.push_back(
          {&floor.Link<MedicinePickUpPosition>(ends[0]), &floor.Link<TableMedicineHolder>(ends[1])});
    }
  });
}

/// A newborn's stretcher can be let go only at a free newborn bed, and every mother in a women's bed has a newborn who
/// holds a cot until she has it in her arms: so at no point of the floor's table may there be fewer cots than women's
/// beds. Beds that the table does not list are there from the start.
void CheckBirths(Floor& floor) {
  std::map<std::string, const Fixture*> beds;
  for (const Fixture& fixture : floor.Fixtures()) {
    if (fixture.prefab == "newborn_bed" || fixture.prefab == "mother_bed") beds[fixture.id] = &fixture;
    if (fixture.prefab == "birth_room") {
      floor.Require(std::ranges::count(floor.Fixtures(), "elevator", &Fixture::prefab) > 0, fixture.node,
                    "a birth room's mothers come by the elevator");
    }
  }
  std::vector<ContentNode> entries;
  for (const ContentNode& level : floor.File()["levels"].Items()) {
    for (const ContentNode& entry : level["entries"].Items()) entries.push_back(entry);
  }
  int cots = 0, mothers = 0;
  const auto count = [&](const Fixture& bed) { (bed.prefab == "newborn_bed" ? cots : mothers) += 1; };
  std::map<std::string, const ContentNode*> listed;
  for (const ContentNode& entry : entries) {
    const std::vector<ContentNode> members = entry.Members();
    if (!members.empty() && members[0].IsScalar()) listed[members[0].As<std::string>()] = &entry;
  }
  for (const auto& [id, bed] : beds) {
    if (!listed.contains(id)) count(*bed);
  }
  const auto check = [&](const ContentNode& where) {
    floor.Require(cots >= mothers, where, "there must never be fewer newborn beds than women's beds");
  };
  if (!beds.empty()) check(beds.begin()->second->node);
  for (const ContentNode& entry : entries) {
    const std::vector<ContentNode> members = entry.Members();
    if (members.empty() || !members[0].IsScalar()) continue;
    const auto bed = beds.find(members[0].As<std::string>());
    if (bed == beds.end()) continue;
    count(*bed->second);
    check(entry);
  }
}

void RegisterBirths(Catalog& catalog) {
  catalog.prefabs["birth_room"] = {{"diseases", "recipes", "service", "beds"}, BuildBirthRoom};
  catalog.prefabs["newborn_bed"] = {{"recipes", "model", "stand", "delivery"}, BuildNewbornBed};
  catalog.prefabs["mother_bed"] = {{"recipes", "model", "delivery"}, BuildMotherBed};
  catalog.prefabs["birth_nurse"] = {{"beds", "outputs", "bin"}, BuildBirthNurse};
  catalog.prefabs["pharmacy_worker"] = {{"routes", "capacity", "per_output"}, BuildPharmacyWorker};
  catalog.rules.push_back(CheckBirths);
}

}  // namespace

const CatalogFamily kFamily("births", RegisterBirths);

}  // namespace bedside
