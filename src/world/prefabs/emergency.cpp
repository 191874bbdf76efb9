/*
 * Sets up the emergency room: ambulances that bring patients, stretchers, slots where first aid is
 * given, the staff, and the lesson that introduces it. The managers are added first, and the
 * builders register their slots and areas with them; whatever depends on the whole floor waits in
 * floor.Later. One table of first aid feeds the ambulances, the slots and the checks, and the
 * order of its rows matters, since the first row of a colour is the medicine that a slot and the
 * lesson depend on. The rules at the end verify what the builders cannot see alone.
 */
#include "world/prefabs/emergency.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/content_path.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "engine/navigation/spline_follower.h"
#include "game/audio/sounds.h"
#include "game/emergency/ambulance.h"
#include "game/emergency/bay_barrier.h"
#include "game/emergency/emergency_doctor.h"
#include "game/emergency/emergency_tutorial.h"
#include "game/emergency/first_aid.h"
#include "game/emergency/porter.h"
#include "game/emergency/stretcher.h"
#include "game/foundation/tags.h"
#include "game/hud/spot_arrow.h"
#include "game/items/medicine_manager.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/progression/progression_manager.h"
#include "game/progression/purchase_zone.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/empty_bed.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"
#include "world/prefabs/stretcher.h"
#include "world/prefabs/worker_parts.h"
#include "world/progression/entry.h"

namespace bedside {
namespace {

// Used both to hook the event and to check that the clips raise it, so that the two cannot
// disagree.
constexpr const char* kEndOfFirstAid = "DisableMedicineObject";
// The number of cars in regular service, not counting the one for the first visit. It also sets
// how long a route must be, so raising it can make a floor's present route too short.
constexpr int kAmbulances = 3;

// Loaded at the first call and kept for the rest of the run, so that references to its rows stay
// valid.
const ContentNode& FirstAidTable() {
  static const ContentNode table = ContentNode::Load(ContentPath("tables/first_aid.yaml"));
  return table;
}

// The two names are also part of model names such as "first_aid_bay_orange", so a new colour needs
// models as well as an entry here.
MedicalStretcherType ReadStretcherType(const ContentNode& node) {
  return node.AsEnum<MedicalStretcherType>(
      {{"orange", MedicalStretcherType::Orange}, {"purple", MedicalStretcherType::Purple}});
}

// Keeps the order of the table. With the rows orange A, purple B, orange C, Orange gives A and C,
// and its front is A. An empty result stops the load, so callers may use front() without checking.
std::vector<MedicineType> MedicinesOf(MedicalStretcherType type) {
  std::vector<MedicineType> medicines;
  for (const ContentNode& row : FirstAidTable().Items()) {
    if (ReadStretcherType(row["stretcher"]) == type) medicines.push_back(ReadMedicineType(row["medicine"]));
  }
  // The first of each colour is its fallback, so each needs one.
  if (medicines.empty()) {
    FirstAidTable().Fail(
        fmt::format("no first aid for the {} stretcher", type == MedicalStretcherType::Orange ? "orange" : "purple"));
  }
  return medicines;
}

// Runs before the fixtures are built, because the slots and areas add themselves to these
// managers. What needs finished fixtures or another manager is put off with floor.Later.
void AddManagers(Floor& floor) {
  floor.AddManager<AiMedicalStretcherSpawner>().m_AiMedicalStretcherController = BuildStretcher;
  // Asks for the spawner at the moment a stretcher is wanted, so this static hook keeps no pointer
  // to the manager of one floor.
  PatientStretcher::m_Take = [](MedicalStretcherType type) -> PatientStretcher& {
    return AiMedicalStretcherSpawner::Instance()->SpawnMedicalStretcher(type);
  };
  floor.AddManager<PatientReceiverManager>();
  floor.AddManager<DiagnozeZoneManager>();
  auto& room = floor.AddManager<DiagnozeZoneDoctorManager>();
  // There are no pick-up positions yet at this point; gathered now, the list would be empty, and
  // the check for stands would fail for every slot.
  floor.Later([&floor, &room] { room.m_MedicinePickUpPositions = floor.All<MedicinePickUpPosition>(); });
  floor.Later([&floor] {
    auto& medicines = floor.The<MedicineManager>();
    // The first row of the whole table, whatever its colour, unlike the fallback for each colour
    // that MedicinesOf gives.
    medicines.m_EmergencyFallback = ReadMedicineType(FirstAidTable().Items().front()["medicine"]);
    for (const ContentNode& row : FirstAidTable().Items()) {
      if (!row["introduced"].Or(false)) continue;
      medicines.m_IntroducedOn.emplace_back(ReadMedicineType(row["medicine"]), ReadStretcherType(row["stretcher"]));
    }
  });
}

// Builds one car, switched off, on its own follower of the shared route. The bay must already
// stand in its final position, since the stopping point is worked out from it.
Ambulance& AddAmbulance(AmbulanceCarManager& service, const std::vector<Vec3>& route) {
  // It stops with its back doors a little past the bay.
  constexpr float kPastBay = 3.1f;
  Object& car = service.object().AddChild("Ambulance");
  car.SetActive(false);
  car.Add<Model>("ambulance");
  AddFlashingLight(car, "ambulance_lights", {0, 2.12f, 0.55f}, 0.45f);

  auto& ambulance = car.Add<Ambulance>(service);
  ambulance.m_MedicalStretcherSpawnPosition = &car.AddChild("Stretcher", {0, 0.45f, -0.7f});
  ambulance.m_Animator = &car.Add<Animator>("ambulance");
  ambulance.m_Animator->On("UnParrentMedicalStretcher", [&ambulance] { ambulance.UnParrentMedicalStretcher(); });
  auto& follower = car.Add<SplineFollower>(route);
  ambulance.m_SplineFollower = &follower;
  // The position is a share of the route from 0 to 1, so the distance past the bay is divided by
  // the length. On a route 40 long with the bay nearest to 0.5, the car stops at 0.5 + 3.1 / 40 =
  // 0.5775.
  ambulance.m_PatientSpawnPosition = follower.ShareNearest(service.object().Position()) + kPastBay / follower.Length();
  // The car is put away before the service is asked for another, so it is already off when that
  // happens.
  follower.on_end.Add([&ambulance, &service] {
    ambulance.DiActivateAmbulance();
    service.ActivateAmbulance();
  });
  return ambulance;
}

/// The fixture stands where stretchers are set down, facing as they do.
void BuildAmbulanceService(Floor& floor, Fixture& fixture) {
  // The route is read and checked before anything is built, since a single place gives no
  // direction to drive in.
  std::vector<Vec3> route;
  for (const ContentNode& place : fixture["route"].Items()) route.push_back(ReadPlace(place));
  if (route.size() < 2) fixture.node.Fail("a route has two places at least");

  Object& bay = fixture.root;
  // The bay starts switched off, and the cars under it with it, so ComesBefore counts it once a
  // table entry reveals it.
  bay.SetActive(false);
  auto& service = bay.Add<AmbulanceCarManager>();
  // The names differ here: the pink list holds the medicines of the orange stretcher.
  service.m_PinkMedicineTypes = MedicinesOf(MedicalStretcherType::Orange);
  service.m_PurpleMedicineTypes = MedicinesOf(MedicalStretcherType::Purple);
  service.m_LeavePosition = &floor.AddSpot(fixture, bay, "Exit", {0, 0});
  // The file gives the exit as a place on the floor and not relative to the bay, so it replaces
  // the position the spot was created with.
  service.m_LeavePosition->SetPosition(ReadPlace(fixture["exit"]));
  service.barrier = &bay.Add<EmergencyPacientTakePlace>();
  service.barrier->m_AmbulanceStopCollider = &bay.AddChild("Barrier");
  service.barrier->m_AmbulanceStopCollider->SetActive(false);
  // A car for the first visit besides the regular three, which makes four objects on one route.
  service.m_FirstTimeCars = &AddAmbulance(service, route);
  for (int i = 0; i < kAmbulances; ++i) service.m_Ambulance.push_back(&AddAmbulance(service, route));
  AddScenery(bay, "ambulance_bay", Vec3(0), 0);
  ReserveParking(floor, fixture, bay);
  floor.MakeSaved(bay, fixture.id);

  const Ambulance& car = *service.m_FirstTimeCars;
  // Room for the queue is measured from the start of the route to the stopping point. If a car
  // were 5 long, with gaps of 1 in the queue and 2 at unloading, it would be 3 * (5 + 1) + 2 * 2 =
  // 22; the route of 40 above, stopping at 23.1, would pass. A share of 1 or more would put the
  // stop at or beyond the end, with no way to drive on. Checking one car is enough, as the others
  // get the same route and bay.
  constexpr float kQueue = kAmbulances * (Ambulance::kLength + Ambulance::kQueueGap) + 2 * Ambulance::kUnloadingGap;
  floor.Require(car.m_PatientSpawnPosition * car.m_SplineFollower->Length() > kQueue && car.m_PatientSpawnPosition < 1,
                fixture.node,
                "the route must have room for every ambulance to queue before the bay, and go on past it");
}

// One model and one animator serve every kind of first aid, so the model starts empty and the
// props are switched off until a treatment needs them. The clip drives the rest: it starts the
// patient's reaction, fires the effects, and ends the treatment with kEndOfFirstAid.
void AddFirstAidProps(Fixture& fixture, DiagnozeArea& area) {
  Object& props = fixture.root.AddChild("Props");
  props.SetActive(false);
  area.m_Props = &props.Add<Model>();
  Animator& animator = props.Add<Animator>("first_aid");
  area.m_Animator = &animator;
  animator.On("ActivatePatientFirstHelpAnim", [&area] { area.ActivatePatientFirstHelpAnim(); });
  animator.On(kEndOfFirstAid, [&area] { area.DisableMedicineObject(); });

  const auto effect = [&](const char* event, const char* particles, Vec3 at, SoundEffect Sounds::*sound) {
    // The emitter is created once, when the event is hooked up, and is reused each time the event
    // fires. It hangs on the fixture's root and not on the props, so hiding the props does not cut
    // it off. The sound is kept as a pointer to a member and looked up when it plays.
    animator.On(event, [sound, &emitter = AddParticles(fixture.root, particles, at)] {
      emitter.Play();
      ((*The::Sounds).*sound).Play3D(emitter.object().Position());
    });
  };
  effect("Inject", "glitter", {0, 1.2f, 0.4f}, &Sounds::needle);
  effect("Wrap", "wisp", {0, 1.15f, 0.3f}, &Sounds::specialBandage);
  effect("Pour", "syrup_drops", {0, 1.55f, -0.4f}, &Sounds::machinePour);
  effect("Zap", "zap", {0, 1.2f, 0.4f}, &Sounds::machineZap);
  effect("Recover", "heal", {0, 1.2f, 0}, &Sounds::healPatient);
}

// The spot starts switched off, with its trigger, pad and carrier's place under it. The bubble,
// the chest and the money pile hang on the root instead and do not follow that switch.
DiagnozeArea& AddFirstAidSpot(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kBeside{-1.2f, 0.1f}, kPad{1.1f, 1.5f}, kPile{-1.25f, 1.45f};
  Object& object = fixture.root.AddChild("First aid", OnMap(kBeside));
  object.SetActive(false);
  AddTrigger(object, tags::kFirstAid, kPad);

  auto& area = object.Add<DiagnozeArea>();
  area.m_RugPlane = &AddPad(object, {0, 0}, kPad, "first_aid_case");
  area.m_AiMovePosition = &floor.AddSpot(fixture, object, "Carrier", {0, 0}, 90);
  area.m_LabelPosition = &fixture.root.AddChild("Bubble", {0, 1.7f, -0.6f});
  area.m_MedicineHolder = &fixture.root.AddChild("Chest", {0, 1.7f, 0.1f});
  area.m_ClientPayMoney = &AddMoneyPile(floor, fixture, fixture.root, kPile);
  // Both colours' rows go into every area, in two lists filled side by side, so that each medicine
  // with a treatment also has a price.
  for (const ContentNode& row : FirstAidTable().Items()) {
    row.CheckKeys({"medicine", "stretcher", "pay", "label", "trigger", "props", "introduced"});
    const MedicineType medicine = ReadMedicineType(row["medicine"]);
    // The label's name becomes its index in LabelKindNames, which is cast to LabelEnum, so the two
    // must keep the same order.
    area.m_FirstAids.push_back({medicine, static_cast<LabelEnum>(row["label"].AsIndex(LabelKindNames())),
                                row["trigger"].As<std::string>(), row["props"].As<std::string>()});
    area.m_MedicineCosts.push_back({medicine, row["pay"].As<int>()});
  }
  AddFirstAidProps(fixture, area);
  floor.The<DiagnozeZoneDoctorManager>().m_DiagnozeAreaList.push_back(&area);
  return area;
}

/// A stretcher docks at the origin, head to the back and handle to the front.
void BuildFirstAidSlot(Floor& floor, Fixture& fixture) {
  // The slot and its mouth trigger are on the child "Empty", which starts active, while the
  // first-aid spot starts inactive. Both triggers carry the same tag, so code that meets one has
  // to tell them apart by component.
  constexpr Vec2 kMouth{1.1f, 2};
  const MedicalStretcherType type = ReadStretcherType(fixture["type"]);
  // The text is kept beside the enum because it completes the names of the bay and cart models.
  const std::string colour = fixture["type"].As<std::string>();
  Object& root = fixture.root;

  Object& empty = root.AddChild("Empty");
  AddTrigger(empty, tags::kFirstAid, kMouth);
  auto& slot = empty.Add<DiagnozeEmptyArea>();
  slot.m_MedicalStretcherType = type;
  slot.m_MedicalStretcherMovePosition = &root.AddChild("Dock", Vec3(0), 180);
  AddScenery(root, "first_aid_bay_" + colour, Vec3(0), 0);
  Floor::Block(root, {1.3f, 0.1f}, {0, -1.2f});  // The screen at its head.
  AddFurniture(root, "first_aid_cart_" + colour, {0.9f, 0.5f}, {-1.2f, -1.1f});
  RugPlane& outline = AddPad(root, {0, 0}, kMouth, StretcherModel(type));
  slot.m_RugPlane = &outline;
  // The pad's parent is what gets shown and moved, so the outline and anything else under it stay
  // together.
  slot.m_MedicalStretcherIcon = outline.object().Parent();
  slot.m_MedicalStretcherIcon->SetLocalPosition(kUp * 0.03f);  // Onto the mat.
  slot.m_DiagnozeArea = &AddFirstAidSpot(floor, fixture);
  ReserveParking(floor, fixture, *slot.m_MedicalStretcherMovePosition);
  // CheckEmergencyRoom and the patients' manager both rely on this list, so a slot that is not
  // added here does not count as one.
  floor.The<DiagnozeZoneManager>().m_DiagnozeListArea.push_back(&slot);
}

void BuildPorter(Floor& floor, Fixture& fixture) {
  AssembleWorker(floor, fixture, fixture.root.Add<AiPatientReceiverController>(), "porter");
}

void BuildEmergencyDoctor(Floor& floor, Fixture& fixture) {
  AssembleCarrier(floor, fixture, fixture.root.Add<AIEmergencyDoctorController>(), "emergency_doctor");
}

// Both the pointer and the stand it concerns start hidden. The stand may be built after this
// fixture, so linking to it waits for floor.Later, and the fixture must still be at the same
// address by then.
void BuildTutorial(Floor& floor, Fixture& fixture) {
  auto& tutorial = fixture.root.Add<EmergencyTutorialManager>();
  floor.The<GameProgressionManager>().HearCompletionOf(EmergencyTutorialManager::m_UnlockSecondPurchareAreas);
  tutorial.m_Pointer = &fixture.root.AddChild("Pointer");
  tutorial.m_Pointer->SetActive(false);
  AddArrow(*tutorial.m_Pointer);
  tutorial.m_Pointer->Add<ArrowUIHelper>(ArrowUIHelper::ArrowUIType::Tutorial);
  floor.MakeSaved(fixture.root, fixture.id);
  floor.Later([&floor, &fixture, &tutorial] {
    // The lesson uses the first orange medicine of the table, so reordering the rows can make an
    // existing floor fail here until its stand offers the new one.
    const MedicineType first = MedicinesOf(MedicalStretcherType::Orange).front();
    floor.Require(floor.Link<MedicinePickUpPosition>(fixture["stand"]).ReturnType() == first, fixture["stand"],
                  "the lesson's stand must offer " + std::string(NameOf(first)));
    tutorial.m_UnlockObject = &floor.FixtureOf(fixture["stand"]).root;
    tutorial.m_UnlockObject->SetActive(false);
  });
}

// Plays the trigger on a separate animator with the same graph, so the area's own animator is left
// undisturbed. It looks at the clip that is current right after the trigger; without the event
// there, nothing in the clip would call DisableMedicineObject.
bool EndsFirstAid(const DiagnozeArea& area, const DiagnozeArea::FirstAid& aid) {
  Animator probe(&area.m_Animator->graph());
  probe.Play(aid.trigger);
  return probe.CurrentClip().EventTime(kEndOfFirstAid).has_value();
}

// Needs the finished floor, because the list of stands is filled by a floor.Later step. An
// ambulance service requires at least one slot and one bed, whatever their state at the start.
void CheckEmergencyRoom(Floor& floor) {
  const auto& sources = floor.The<DiagnozeZoneDoctorManager>().m_MedicinePickUpPositions;
  for (const Fixture& fixture : floor.Fixtures()) {
    if (fixture.root.Get<AmbulanceCarManager>()) {
      floor.Require(!floor.The<DiagnozeZoneManager>().m_DiagnozeListArea.empty() &&
                        !floor.The<PatientBedManager>().m_EmptyBedList.empty(),
                    fixture.node, "ambulance patients need a first-aid slot and a bed");
    }
    // Searched for in the children, since BuildFirstAidSlot puts it on "Empty" and not on the
    // root.
    const auto* slot = fixture.root.GetInChildren<DiagnozeEmptyArea>();
    if (!slot) continue;
    const MedicineType first = MedicinesOf(slot->m_MedicalStretcherType).front();
    // A stand for the colour's first medicine is enough; the others may be missing, because the
    // first is what the slot falls back on.
    floor.Require(std::ranges::count(sources, first, &MedicinePickUpPosition::ReturnType) > 0, fixture.node,
                  "this slot needs a stand of " + std::string(NameOf(first)));
    for (const DiagnozeArea::FirstAid& aid : slot->m_DiagnozeArea->m_FirstAids) {
      floor.Require(HasModel(aid.props) && EndsFirstAid(*slot->m_DiagnozeArea, aid), fixture.node,
                    "first aid needs its props, and a clip that raises " + std::string(kEndOfFirstAid));
    }
  }
}

/// Whether a T is on the floor from the start, or is bought or hired by an entry that the lesson waits for.
template <class T>
bool ComesBefore(Floor& floor, const Entry& lesson) {
  return std::ranges::any_of(floor.All<T>(), [&](const T* thing) {
    // A revealed object brings everything below it, so a bed inside a revealed room counts just as
    // a bed revealed by itself does.
    const auto isIn = [thing](const Object* root) {
      return root == &thing->object() || thing->object().IsUnder(*root);
    };
    const auto brings = [&](const Entry& entry) {
      const auto* zone = entry.object->Get<PurchaseZone>();
      // A hired worker is named by the zone and may not appear among the things it reveals, so it
      // is matched separately.
      const bool hires = zone && zone->m_Worker == &thing->object();
      return (hires || std::ranges::any_of(entry.reveals, isIn)) && lesson.WaitsFor(entry);
    };
    // One T that qualifies is enough. A bay that starts hidden counts if some entry reveals it and
    // the lesson waits for that entry; if the lesson does not wait for it, the player could reach
    // the lesson first.
    return thing->object().IsActive() || std::ranges::any_of(floor.The<FloorTable>().entries, brings);
  });
}

// Floors without the lesson pass, as the loop finds no entry that carries it.
void CheckLesson(Floor& floor) {
  for (const Entry& entry : floor.The<FloorTable>().entries) {
    if (!entry.object->Get<EmergencyTutorialManager>()) continue;
    floor.Require(ComesBefore<AmbulanceCarManager>(floor, entry) && ComesBefore<DiagnozeEmptyArea>(floor, entry) &&
                      ComesBefore<EmptyBed>(floor, entry),
                  entry.node, "the emergency lesson comes after the ambulance, a first-aid slot and a bed");
  }
}

}  // namespace

// The names in braces are the keys that each prefab takes. `bin` is not read by
// BuildEmergencyDoctor itself, which passes the whole fixture on to AssembleCarrier.
void RegisterEmergency(Catalog& catalog) {
  catalog.managers.push_back(AddManagers);
  catalog.prefabs["ambulance_service"] = {{"route", "exit"}, BuildAmbulanceService};
  catalog.prefabs["first_aid_slot"] = {{"type"}, BuildFirstAidSlot};
  catalog.prefabs["porter"] = {{}, BuildPorter};
  catalog.prefabs["emergency_doctor"] = {{"bin"}, BuildEmergencyDoctor};
  catalog.prefabs["emergency_tutorial"] = {{"stand"}, BuildTutorial};
  catalog.rules.push_back(CheckEmergencyRoom);
  catalog.rules.push_back(CheckLesson);
}

}  // namespace bedside
