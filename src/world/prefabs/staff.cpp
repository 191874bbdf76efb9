/*
 * Builds the staff prefabs and registers them together with the rule that checks them. A builder
 * adds a controller to the fixture's root, lets a shared helper assemble the body, and then links
 * the controller to the beds, machines, shelves or stations that the fixture names. The linking
 * runs in a deferred step, so a fixture may name others that are built after it. That step keeps
 * references to the floor and the fixture, which must therefore outlive it. CheckStaff later reads
 * the lists that are filled here.
 */
#include "world/prefabs/staff.h"

#include "engine/animation/animation_library.h"
#include "engine/model/model.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/machines/machine_line.h"
#include "game/machines/recipe_machine.h"
#include "game/rooms/station.h"
#include "game/rooms/toilet.h"
#include "game/rooms/treatment_contract.h"
#include "game/staff/child_room_doctor.h"
#include "game/staff/cleaner.h"
#include "game/staff/lab_worker.h"
#include "game/staff/nurse.h"
#include "game/staff/rehabilitation_doctor.h"
#include "game/staff/roaming_doctor.h"
#include "game/staff/station_doctor.h"
#include "game/staff/warehouse_worker.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/staff_rules.h"
#include "world/prefabs/worker_parts.h"

namespace bedside {
namespace {

// The prop is a child of the worker's object, so it goes with him, and its model follows the named
// bone of his rendered mesh. The worker must be assembled first, since m_MeshRender is read here.
Object& AddProp(const Worker& worker, std::string_view model, std::string_view hand) {
  Object& prop = worker.object().AddChild(std::string(model));
  prop.Add<Model>(model).FollowBone(worker.m_MeshRender, hand);
  return prop;
}

// Her beds, shelves and machines are stored in the order of the fixture's lists, which is their
// order of priority.
void BuildNurse(Floor& floor, Fixture& fixture) {
  auto& nurse = fixture.root.Add<AiNurseWorkerController>();
  AssembleCarrier(floor, fixture, nurse, "nurse");
  nurse.m_LabelEnum = LabelKind("NurseOutOfMedicineLabel");
  floor.Later([&floor, &fixture, &nurse] {
    for (const NurseTreatment* bed : floor.LinkAll<NurseTreatment>(fixture["beds"])) {
      nurse.m_PacientTreatmentList.push_back(bed->ReturnPatientTreatment());
    }
    nurse.m_MedicineStackHolderList = floor.LinkAll<MedicineStackHolder>(fixture["shelves"]);
    for (const MachineLine* line : floor.LinkAll<MachineLine>(fixture["machines"])) {
      // The two machine lists do not run in parallel: a machine adds one entry here but all of its
      // outputs below. Two machines, the first with one extra output, give two machines and three
      // pick-up positions, so an index into one list does not fit the other.
      nurse.m_MachineList.push_back(&line->machine->object());
      nurse.m_SpetcialMedicinePickUpPositions.push_back(line->output);
      nurse.m_SpetcialMedicinePickUpPositions.insert(nurse.m_SpetcialMedicinePickUpPositions.end(),
                                                     line->otherOutputs.begin(), line->otherOutputs.end());
    }
  });
}

/// A doctor who stays at one station; his cards are those of the scope.
AiDiagnozeDoctor& BuildStationDoctor(Floor& floor, Fixture& fixture, const std::string& model, Worker::Scope scope) {
  auto& doctor = fixture.root.Add<AiDiagnozeDoctor>();
  doctor.m_UpgradeType = scope;
  AssembleStandingWorker(floor, fixture, doctor, model);
  floor.Later([&floor, &fixture, &doctor] {
    // The station is found by its interface, which is not itself a Component, so this casts across
    // to reach the object. As a cast to a reference, it throws std::bad_cast if the station is not
    // a Component.
    doctor.DiagnozeManager = &dynamic_cast<Component&>(floor.Link<IMedicineMachine>(fixture["station"])).object();
    // This has to follow the line above, which sets the object he is placed at. A fixture with its
    // own `at` keeps that place.
    if (!fixture["at"]) fixture.root.PlaceAt(*doctor.DiagnozeManager);
  });
  return doctor;
}

// The helper returns the assembled doctor, so his prop can be attached to the mesh at once; the
// other station doctors are built the same way.
void BuildOfficeDoctor(Floor& floor, Fixture& fixture) {
  AddProp(BuildStationDoctor(floor, fixture, "office_doctor", Worker::Scope::DOCTOR), "held_clipboard", "hand_l");
}

void BuildXrayDoctor(Floor& floor, Fixture& fixture) {
  AddProp(BuildStationDoctor(floor, fixture, "xray_doctor", Worker::Scope::XRAY_DOCTOR), "xray_film", "hand_l");
}

void BuildTherapyDoctor(Floor& floor, Fixture& fixture) {
  AddProp(BuildStationDoctor(floor, fixture, "therapy_doctor", Worker::Scope::THERAPY_DOCTOR), "therapy_notepad",
          "hand_l");
}

void BuildSleepDoctor(Floor& floor, Fixture& fixture) {
  AddProp(BuildStationDoctor(floor, fixture, "sleep_doctor", Worker::Scope::SLEEP_THERAPY_DOCTOR), "sleep_mask",
          "hand_l");
}

// He has a model and a prop of his own but shares the scope of the therapy doctor, so the cards of
// that scope count for both.
void BuildBrainScanDoctor(Floor& floor, Fixture& fixture) {
  AddProp(BuildStationDoctor(floor, fixture, "brain_scan_doctor", Worker::Scope::THERAPY_DOCTOR), "brain_scan_chart",
          "hand_l");
}

void BuildArtDoctor(Floor& floor, Fixture& fixture) {
  AddProp(BuildStationDoctor(floor, fixture, "art_doctor", Worker::Scope::ART_THERAPY_DOCTOR), "item_paint_set",
          "hand_l");
}

void BuildMusicDoctor(Floor& floor, Fixture& fixture) {
  AddProp(BuildStationDoctor(floor, fixture, "music_doctor", Worker::Scope::MUSIC_THERAPY_DOCTOR), "item_vinyl_blue",
          "hand_l");
}

void BuildUltrasoundDoctor(Floor& floor, Fixture& fixture) {
  AddProp(BuildStationDoctor(floor, fixture, "ultrasound_doctor", Worker::Scope::ULTRA_SOUND_DOCTOR),
          "ultrasound_probe", "hand_r");
}

void BuildDentist(Floor& floor, Fixture& fixture) {
  AddProp(BuildStationDoctor(floor, fixture, "dentist", Worker::Scope::DENTIST_DOCTOR), "dentist_mirror", "hand_r");
}

/// He serves the spots of the rooms that `spots` lists, in that order, and brings their children what the stand or
/// machine `from` offers.
AiChildRoomDoctorController& BuildChildRoomWorker(Floor& floor, Fixture& fixture, const std::string& model,
                                                  Worker::Scope scope) {
  auto& doctor = fixture.root.Add<AiChildRoomDoctorController>();
  doctor.m_UpgradeType = scope;
  AssembleCarrier(floor, fixture, doctor, model);
  // Without a `speed`, the controller's own default stays.
  doctor.m_PacientServiceSpeed = fixture["speed"].Or(doctor.m_PacientServiceSpeed);
  floor.Later([&floor, &fixture, &doctor] {
    for (const ContentNode& id : fixture["spots"].Items()) {
      const Object& room = floor.FixtureOf(id).root;
      // Pairs the room's machine with its patient's treatment, so the two stay together under one
      // index. A listed room needs a NurseTreatment at or below its root, as the result is used at
      // once.
      doctor.m_MedicineMachines.push_back(
          {room.GetInChildren<IMedicineMachine>(), room.GetInChildren<NurseTreatment>()->ReturnPatientTreatment()});
    }
    const std::vector<MedicinePickUpPosition*> from = LinkSources(floor, fixture["from"]);
    // He has one source, so further entries of `from` are ignored; with an empty list the pointer
    // is left as it was.
    if (!from.empty()) doctor.m_MedicinePickUpPosition = from.front();
  });
  return doctor;
}

void BuildChildDoctor(Floor& floor, Fixture& fixture) {
  BuildChildRoomWorker(floor, fixture, "child_doctor", Worker::Scope::CHILD_DOCTOR);
}

void BuildClown(Floor& floor, Fixture& fixture) {
  BuildChildRoomWorker(floor, fixture, "clown", Worker::Scope::CLOWN_DOCTOR);
}

/// His stations, in the fixture's order.
void LinkStations(Floor& floor, Fixture& fixture, RoamingDoctor& doctor) {
  // Shared by the prosthesis doctor and the trainer, whose controllers both pass as a
  // RoamingDoctor. CheckRoamingDoctor later requires the list to be filled.
  floor.Later([&floor, &fixture, &doctor] {
    for (const ContentNode& id : fixture["stations"].Items()) {
      doctor.m_MedicineMachines.push_back(&floor.Link<IMedicineMachine>(id));
    }
  });
}

void BuildProsthesisDoctor(Floor& floor, Fixture& fixture) {
  auto& doctor = fixture.root.Add<AiProthesesDoctorController>();
  AssembleWorker(floor, fixture, doctor, "prosthesis_doctor");
  Object& gauge = AddProp(doctor, "prosthesis_gauge", "hand_r");
  // The gauge starts hidden, and the controller reaches it through m_Tools.
  gauge.SetActive(false);
  doctor.m_Tools = {&gauge};
  LinkStations(floor, fixture, doctor);
}

void BuildRehabTrainer(Floor& floor, Fixture& fixture) {
  auto& trainer = fixture.root.Add<AiRehabiliatationTrainerController>();
  AssembleWorker(floor, fixture, trainer, "rehab_trainer");
  // Maps the kind of station to the animation overrides for it. Yoga has two, the others one; a
  // new kind of training station needs an entry here to have any.
  trainer.m_TrainerAnimTypes = {
      {DiagnozeType::RehabilitationPump, {FindOverrides("trainer_count")}},
      {DiagnozeType::RehablititationWalk, {FindOverrides("trainer_spot")}},
      {DiagnozeType::RehabilitationYoga, {FindOverrides("trainer_stretch"), FindOverrides("trainer_count")}},
  };
  LinkStations(floor, fixture, trainer);
}

void BuildRehabDoctor(Floor& floor, Fixture& fixture) {
  auto& doctor = fixture.root.Add<AiRehabilitationDoctorController>();
  AssembleCarrier(floor, fixture, doctor, "rehab_doctor");
  floor.Later([&floor, &fixture, &doctor] {
    for (const NurseTreatment* bed : floor.LinkAll<NurseTreatment>(fixture["beds"])) {
      // The list holds treatments and not beds, and CheckRehabDoctor looks up the beds of the
      // rehabilitation rooms in it.
      doctor.m_PacientTreatmentList.push_back(bed->ReturnPatientTreatment());
    }
    const std::vector<MedicinePickUpPosition*> from = LinkSources(floor, fixture["from"]);
    // As with the child room workers, the first source is the one he uses. Without any, the
    // pointer keeps its default.
    if (!from.empty()) doctor.m_MedicinePickUpPositions = from.front();
  });
}

void BuildWarehouseWorker(Floor& floor, Fixture& fixture) {
  auto& worker = fixture.root.Add<AIWarehouseWorkerController>();
  AssembleCarrier(floor, fixture, worker, "warehouse_worker");
  worker.m_LabelEnum = LabelKind("WareHouseWorkerNeedMedicineLabel");
  // Not under his root, which walks with him.
  Object& places = Object::Create(fixture.id + "'s places");
  // Without `waits_at` he waits where his fixture stands. This is read while building, before he
  // has walked anywhere.
  const Vec3 waitsAt = fixture["waits_at"] ? ReadPlace(fixture["waits_at"]) : fixture.root.Position();
  // The spot takes x and z as its place on the map and drops the height: a place of (4, 0, 7)
  // becomes {4, 7}.
  worker.m_NeedMedicineMovePosition = &floor.AddSpot(fixture, places, "Waiting", {waitsAt.x, waitsAt.z}, Floor::kSouth);
  floor.Later([&floor, &fixture, &worker] {
    worker.m_MedicinePickUpPositions = LinkSources(floor, fixture["from"]);
    worker.m_MedicineStackHolders = floor.LinkAll<MedicineStackHolder>(fixture["shelves"]);
  });
}

void BuildLabWorker(Floor& floor, Fixture& fixture) {
  auto& worker = fixture.root.Add<AiMiniLabWorkerController>();
  AssembleCarrier(floor, fixture, worker, "lab_worker");
  floor.Later([&floor, &fixture, &worker] {
    // `sources` refers to the worker's own list, so what the loop inserts lands in the worker; a
    // copy would lose the machines' stands. Those of `from` come first and the stands follow in
    // machine order.
    auto& sources = worker.m_MedicinePickUpPositions = LinkSources(floor, fixture["from"]);
    for (const MachineLine* line : floor.LinkAll<MachineLine>(fixture["machines"])) {
      worker.m_MachineList.push_back(&line->machine->object());
      sources.insert(sources.end(), line->stands.begin(), line->stands.end());
    }
  });
}

void BuildCleaner(Floor& floor, Fixture& fixture) {
  auto& cleaner = fixture.root.Add<AiCleanerController>();
  AssembleCarrier(floor, fixture, cleaner, "cleaner");
  Object& broom = AddProp(cleaner, "broom", "hand_r");
  // The holder's two events swap the broom out and back in, so it is hidden while the holder has
  // it disabled. The handlers keep a reference to the broom, which is a child of the cleaner.
  cleaner.m_MedicineHolder->m_DisableObject.Add([&broom] { broom.SetActive(false); });
  cleaner.m_MedicineHolder->m_ActiveObject.Add([&broom] { broom.SetActive(true); });
  floor.Later([&floor, &fixture, &cleaner] {
    cleaner.m_Toilets = floor.LinkAll<Toilet>(fixture["toilets"]);
    // A cleaner without toilets needs no paper, so `paper` is not looked up then and has no
    // effect.
    if (cleaner.m_Toilets.empty()) return;
    cleaner.m_ToiletPaperPickUpPosition = &floor.Link<MedicinePickUpPosition>(fixture["paper"]);
  });
}

}  // namespace

// The names beside a builder are the fixture keys of that prefab, so a key newly read by a builder
// belongs here too. `bin` is listed for the prefabs whose builders call AssembleCarrier, and is
// not read by the builders themselves.
void RegisterStaff(Catalog& catalog) {
  catalog.prefabs["nurse"] = {{"beds", "shelves", "machines", "bin"}, BuildNurse};
  catalog.prefabs["office_doctor"] = {{"station"}, BuildOfficeDoctor};
  catalog.prefabs["xray_doctor"] = {{"station"}, BuildXrayDoctor};
  catalog.prefabs["therapy_doctor"] = {{"station"}, BuildTherapyDoctor};
  catalog.prefabs["sleep_doctor"] = {{"station"}, BuildSleepDoctor};
  catalog.prefabs["brain_scan_doctor"] = {{"station"}, BuildBrainScanDoctor};
  catalog.prefabs["art_doctor"] = {{"station"}, BuildArtDoctor};
  catalog.prefabs["music_doctor"] = {{"station"}, BuildMusicDoctor};
  catalog.prefabs["ultrasound_doctor"] = {{"station"}, BuildUltrasoundDoctor};
  catalog.prefabs["dentist"] = {{"station"}, BuildDentist};
  catalog.prefabs["child_doctor"] = {{"spots", "from", "speed", "bin"}, BuildChildDoctor};
  catalog.prefabs["clown"] = {{"spots", "from", "speed", "bin"}, BuildClown};
  catalog.prefabs["prosthesis_doctor"] = {{"stations"}, BuildProsthesisDoctor};
  catalog.prefabs["rehab_trainer"] = {{"stations"}, BuildRehabTrainer};
  catalog.prefabs["rehab_doctor"] = {{"beds", "from", "bin"}, BuildRehabDoctor};
  catalog.prefabs["warehouse_worker"] = {{"from", "shelves", "bin", "waits_at"}, BuildWarehouseWorker};
  catalog.prefabs["lab_worker"] = {{"machines", "from", "bin"}, BuildLabWorker};
  catalog.prefabs["cleaner"] = {{"toilets", "paper", "bin"}, BuildCleaner};
  catalog.rules.push_back(CheckStaff);
}

}  // namespace bedside
