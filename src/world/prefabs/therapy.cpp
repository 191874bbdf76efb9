/// The therapy rooms: the couch with the therapist's pad and the room's pile, and the sleep station with its sleeping
/// beds. Their waiting chairs, medicine chairs and beds are fixtures of their own. Either may name an `art_room` and a
/// `music_room`, to which it sends the patients who need a paint set or a blue record.
#include "game/rooms/therapy.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/audio/sounds.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/art_music.h"
#include "game/rooms/bed_treatment.h"
#include "game/rooms/bedside_devices.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/money_pile.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"
#include "world/prefabs/room_arrivals.h"
#include "world/prefabs/ward.h"

namespace bedside {

namespace {

using Kind = ActivitiesObjectEnum;

// The couch and the station's bed run along Z with the head at -Z; patients get on from -X, and the doctor works
// from +X.
constexpr Vec2 kCouchSize{1.1f, 2.1f};
// Used for both the station's spot and its pad, so whoever works there stands on the pad.
constexpr Vec2 kDoctorsPlace{1.4f, -0.3f};
constexpr Vec2 kPad{1.2f, 1.2f};
// The doctor stands at +X, so this heading looks towards -X.
constexpr float kFacingCouch = 270;

// Chairs are fixtures of their own and may be built after the room, so they are linked in a
// deferred step. That step holds references to the fixture and the room, which must both stay in
// place until it has run.
void ReadRoom(Floor& floor, Fixture& fixture, TherapyRoomManager& room) {
  ReadArrivals(floor, fixture, room);
  floor.Later([&floor, &fixture, &room] {
    room.m_WaitingPositions = floor.LinkAll<AiPatientActivitie>(fixture["waiting_chairs"]);
  });
}

// Filled by position, so the order of the fields matters. The defaults for `spot` and `label`
// serve the therapy and sleep rooms; the scan room gives its own.
struct StationLook {
  std::string_view model;
  std::string_view padIcon;
  std::string_view recipes;
  Kind spot = Kind::TherapyBed;
  LabelEnum label = LabelKind("TherapyDiagnozeLabel");
};

/// The piece of furniture that the patient is served on, the doctor's place and pad, and the labels.
Object& BuildStation(Floor& floor, Fixture& fixture, TherapyStation& station, TherapyRoomManager& room,
                     const StationLook& look) {
  // `station` must already sit on the "Station" spot: its object gets the trigger and is also
  // where an AI worker walks to.
  Object& root = fixture.root;
  Object& furniture = root.AddChild("Station's bed");
  furniture.Add<Model>(look.model);
  Floor::Block(furniture, kCouchSize);
  station.m_PatientActivitie = &AddBedSpot(floor, fixture, furniture, look.spot);
  station.m_TherapyRoomManager = &room;
  station.m_LabelEnum = look.label;
  station.m_DiagnozeType = DiagnozeType::DoctorDiagnoze;
  station.m_RugPlane = &AddPad(root, kDoctorsPlace, kPad, std::string(look.padIcon));
  station.m_Collider = &AddStationTrigger(station.object(), *station.m_RugPlane);
  // Trigger and rug both start off, so the station cannot be used until other code turns them on.
  station.m_Collider->SetEnabled(false);
  // AddPad returns the plane inside the pad; switching its parent hides the whole pad.
  station.m_DiagnozeRug = station.m_RugPlane->object().Parent();
  station.m_DiagnozeRug->SetActive(false);
  station.m_AiMovingPosition = &station.object();
  // One object serves as the label's place for the doctor and for the AI.
  station.m_LabelPosition = station.m_LabelAIPosition = &root.AddChild("Label", {0, 2.5f, 0});
  station.m_NeedBedLabelPosition = &root.AddChild("Need label", {0, 2.5f, 0.6f});
  station.m_Recept = &AddRecipes(floor, fixture, look.recipes);
  // Without a `service` value the component keeps its own default.
  station.m_MaxServiceTime = fixture["service"].Or(station.m_MaxServiceTime);
  floor.Later([&floor, &fixture, &station] {
    // Both rooms are optional, and a pointer stays as it was if its room is not named. The scan
    // room's keys include neither.
    if (fixture["art_room"]) station.m_ArtTherapyManager = &floor.Link<ArtTherapyManager>(fixture["art_room"]);
    if (fixture["music_room"]) station.m_MusicTherapyManager = &floor.Link<MusicTherapyManager>(fixture["music_room"]);
  });
  // Returned so that the caller can add to it, as the scan room does with its animator.
  return furniture;
}

/// The room's beds and, in the same order, their cleaning spots.
void LinkBeds(Floor& floor, Fixture& fixture, TherapyStation& station) {
  floor.Later([&floor, &fixture, &station] {
    station.m_WaitingMedicinePositions = floor.LinkAll<AiPatientActivitie>(fixture["beds"]);
    for (const ContentNode& id : fixture["beds"].Items()) {
      // A bed without a CleaningBed still adds its null, so index i stays the same bed in both
      // lists. CheckTherapyRoom reports the null.
      station.m_CleaningBeds.push_back(floor.FixtureOf(id).root.GetInChildren<CleaningBed>());
    }
  });
}

// The couch's patients go on to medicine chairs, so unlike the other two rooms this one links no
// beds and leaves `m_CleaningBeds` empty.
void BuildTherapyRoom(Floor& floor, Fixture& fixture) {
  auto& room = fixture.root.Add<TherapyRoomManager>();
  ReadRoom(floor, fixture, room);
  Object& place = floor.AddSpot(fixture, fixture.root, "Station", kDoctorsPlace, kFacingCouch);
  auto& couch = place.Add<TherapyDiagnoze>();
  BuildStation(floor, fixture, couch, room, {"therapy_couch", "therapy_notepad", "therapy"});
  couch.m_ClientPay = &AddMoneyPile(floor, fixture, fixture.root, {-1.3f, 2});
  couch.m_HealhParticalSystem = &AddParticles(fixture.root, "heal", {0, 1, 0});
  floor.Later([&floor, &fixture, &couch] {
    // The same ids are linked twice: here as places to sit, below as treatments.
    couch.m_WaitingMedicinePositions = floor.LinkAll<AiPatientActivitie>(fixture["medicine_chairs"]);
    // Its patients pay for their medicine into the room's pile.
    for (Treatment* chair : floor.LinkAll<Treatment>(fixture["medicine_chairs"])) {
      // A chair that has a pile keeps it. If two rooms name the same chair, the one whose step
      // runs first gets the money.
      if (!chair->m_CostumerTips) chair->m_CostumerTips = couch.m_ClientPay;
    }
  });
}

// Adds no pile of its own, since each sleeping bed brings one.
void BuildSleepRoom(Floor& floor, Fixture& fixture) {
  auto& room = fixture.root.Add<SleepingRoomManager>();
  ReadRoom(floor, fixture, room);
  Object& place = floor.AddSpot(fixture, fixture.root, "Station", kDoctorsPlace, kFacingCouch);
  auto& station = place.Add<SleepingTherapy>();
  BuildStation(floor, fixture, station, room, {"sleep_station", "sleep_mask", "sleep"});
  LinkBeds(floor, fixture, station);
}

// The room's pile stands at the foot of the scanner, on the patients' side.
constexpr Vec2 kScanPile{-1.3f, 1.6f};

void BuildBrainScanRoom(Floor& floor, Fixture& fixture) {
  auto& room = fixture.root.Add<BrainScanRoomManager>();
  ReadRoom(floor, fixture, room);
  Object& place = floor.AddSpot(fixture, fixture.root, "Station", kDoctorsPlace, kFacingCouch);
  auto& scanner = place.Add<BrainScanTherapy>();
  Object& device = BuildStation(floor, fixture, scanner, room,
                                {"brain_scanner", "brain_scan_chart", "brain_scan", Kind::PsychoBrainScanner,
                                 LabelKind("BrainScanDiagnozeLabel")});
  scanner.m_Animator = &device.Add<Animator>("brain_scanner");
  // The patient's spot was set by BuildStation. Sharing the animator lets the activity and the
  // scanner drive one state.
  scanner.m_PatientActivitie->m_Animator = scanner.m_Animator;
  scanner.m_ClientPay = &AddMoneyPile(floor, fixture, fixture.root, kScanPile);
  LinkBeds(floor, fixture, scanner);
}

// The sleeping bed's pads lie in the aisle at its long side; only one shows at a time.
constexpr Vec2 kAisle{-1.4f, 0.35f};
constexpr Vec2 kAislePad{1.4f, 1.7f};
// The aisle is at -X, so the worker looks towards +X; 90 would be square to the bed.
constexpr float kFacingBed = 100;

// Everything that shows a dirty bed hangs on one inactive object: trigger, broom pad and the
// cleaner's place.
CleaningBed& AddCleaningSpot(Floor& floor, Fixture& fixture, Animator& animator) {
  Object& object = fixture.root.AddChild("Dirty", OnMap(kAisle));
  object.SetActive(false);
  ReachTowardsCamera(AddTrigger(object, tags::kDirtyBed, kAislePad));
  AddPad(object, {0, 0}, kAislePad, "broom");
  auto& cleaning = object.Add<CleaningBed>();
  cleaning.m_Animator = &animator;
  // Placed relative to "Dirty", so the cleaner stands at x = -1.4 + 0.2 = -1.2, a little nearer
  // the bed than the pad's centre.
  cleaning.m_AiMovePosition = &floor.AddSpot(fixture, object, "Cleaner", {0.2f, 0}, kFacingBed);
  // Label and dust hang on the root, not on "Dirty", so hiding that object does not hide them.
  cleaning.m_LabelPosition = &fixture.root.AddChild("Label", {0, 2.1f, -0.5f});
  cleaning.m_DustParticals = &AddParticles(fixture.root, "dust", {0, 0.6f, 0.1f});
  return cleaning;
}

void BuildSleepingBed(Floor& floor, Fixture& fixture) {
  Object& bed = fixture.root.AddChild("Bed");
  bed.Add<Model>("sleeping_bed");
  // One animator is shared by the spot, the treatment and the cleaning, so all three act on the
  // same bed state.
  auto& animator = bed.Add<Animator>("sleeping_bed");
  Floor::Block(bed, {1.1f, 2.1f});
  AiPatientActivitie& spot = AddBedSpot(floor, fixture, fixture.root, Kind::SleepingPatientBed);
  spot.m_Animator = &animator;

  auto& sleep = fixture.root.AddChild("Treatment").Add<SleepingPatientTreatment>();
  WireTreatment(floor, fixture, sleep, spot, {kAisle, kAislePad, kFacingBed, {0, 1, 0}});
  sleep.m_PatientTreatmentType = PatientTreatmentType::Bed;
  // At +Z, the foot end, about 0.9 m beyond the bed's edge at 1.05.
  sleep.m_CostumerTips = &AddMoneyPile(floor, fixture, fixture.root, {0, 1.95f});
  sleep.m_ZParticalSystemHealh = &AddParticles(fixture.root, "snooze", {0, 1.1f, -0.7f});
  sleep.m_Animator = &animator;
  sleep.m_CleaningBed = &AddCleaningSpot(floor, fixture, animator);
  // Only the station opens the treatment, some seconds after the patient has lain down.
  auto& starter = spot.object().Add<ActivateRecept>();
  // It must sit on the spot's own object, because CheckTherapyRoom looks for it there.
  starter.m_Treatments = {&sleep};
}

// Must match the event's name in the bed's start clip; CheckTherapyRoom looks it up by this name.
constexpr const char* kPrescriptionEvent = "ActivatePacientRecept";

/// A bed of the scan room. Its patient comes with a prescription that it has paid for, so it has no pile; its start
/// clip opens the treatment once the patient lies down.
void BuildBrainScanBed(Floor& floor, Fixture& fixture) {
  Object& bed = fixture.root.AddChild("Bed");
  bed.Add<Model>("brain_scan_bed");
  // Uses the animation graph "ward_bed" under its own model, so changes to that graph reach this
  // bed too.
  auto& animator = bed.Add<Animator>("ward_bed");
  Floor::Block(bed, {1.1f, 2.1f});
  AiPatientActivitie& spot = AddBedSpot(floor, fixture, fixture.root, Kind::Patient_Room_);
  spot.m_Animator = &animator;

  PacientTreatment& treatment = AddPacientTreatment(floor, fixture, spot, {kAisle, kAislePad, kFacingBed, {0, 1, 0}});
  treatment.m_PatientTreatmentType = PatientTreatmentType::Bed;
  CleaningBed& cleaning = AddCleaningSpot(floor, fixture, animator);
  // Linked both ways, so the treatment can reach the cleaning and the cleaning the treatment.
  cleaning.m_PatientTreatment = &treatment;
  treatment.m_CleaningBed = &cleaning;

  // Comes last because the events need both the cleaning and the treatment.
  AddBedEvents(bed, animator, cleaning, treatment);
}

// Runs as a catalog rule and reads the lists that the deferred steps filled, so it must not run
// before them. Each failed rule is reported against the room's own node.
void CheckTherapyRoom(Floor& floor, const Fixture& fixture, const TherapyRoomManager& room,
                      const TherapyStation& station) {
  const auto require = [&](bool holds, const std::string& rule) { floor.Require(holds, fixture.node, rule); };
  const bool scan = fixture.prefab == "brain_scan_room";
  const std::string what = scan                             ? "a brain-scan room"
                           : fixture.prefab == "sleep_room" ? "a sleep room"
                                                            : "a therapy room";
  require(!room.m_WaitingPositions.empty(), what + " needs a waiting chair");
  require(!room.m_DeseasesTypes.empty(), what + " needs at least one disease");
  require(!station.m_WaitingMedicinePositions.empty(),
          what + (fixture.prefab == "therapy_room" ? " needs a medicine chair" : " needs a bed"));
  require(fixture["entrance"] || std::ranges::count(floor.Fixtures(), "elevator", &Fixture::prefab),
          what + " without an entrance of its own takes its patients from the elevator");
  for (const AiPatientActivitie* place : station.m_WaitingMedicinePositions) {
    // Sleep and therapy places need an ActivateRecept on the spot. Scan beds have none and are
    // tested through their animation instead.
    if (!scan) {
      require(place->object().Get<ActivateRecept>() != nullptr, what + "'s places must each start a treatment");
      continue;
    }
    // Nothing but the bed's own clip opens its treatment.
    const auto* relay = place->object().Parent()->GetInChildren<BedAnimationEvents>();
    // False if the relay or the animator is missing, which also keeps the block below from reading
    // a null animator.
    bool opens = relay && place->m_Animator;
    if (opens) {
      // A separate animator on the same graph, so the test leaves the real bed's state untouched.
      Animator probe(&place->m_Animator->graph());
      probe.SetTrigger("StartActivitie");
      // Zero seconds lets the trigger's transition happen without playing any of the clip, so
      // CurrentClip is then the start clip. If that clip has no prescription event, `opens`
      // becomes false and the rule fails.
      probe.Advance(0);
      opens = probe.CurrentClip().EventTime(kPrescriptionEvent).has_value();
    }
    require(opens, what + "'s beds must be brain-scan beds");
  }
  // Looks for the nulls that LinkBeds keeps. In a therapy room the list is empty and nothing is
  // tested.
  for (size_t i = 0; i < station.m_CleaningBeds.size(); ++i) {
    require(station.m_CleaningBeds[i] != nullptr,
            what + (scan ? "'s beds must be brain-scan beds" : "'s beds must be sleeping beds"));
  }
}

// Each entry pairs the keys that a prefab takes with its builder, so a builder that reads a new
// key needs it listed here as well.
void RegisterTherapy(Catalog& catalog) {
  catalog.prefabs["therapy_room"] = {{"waiting_chairs", "medicine_chairs", "diseases", "entrance", "interval",
                                      "recipes", "service", "art_room", "music_room"},
                                     BuildTherapyRoom};
  catalog.prefabs["sleep_room"] = {
      {"waiting_chairs", "beds", "diseases", "entrance", "interval", "recipes", "service", "art_room", "music_room"},
      BuildSleepRoom};
  catalog.prefabs["sleeping_bed"] = {{"recipes"}, BuildSleepingBed};
  catalog.prefabs["brain_scan_room"] = {
      {"waiting_chairs", "beds", "diseases", "entrance", "interval", "recipes", "service"}, BuildBrainScanRoom};
  catalog.prefabs["brain_scan_bed"] = {{}, BuildBrainScanBed};
  catalog.rules.push_back([](Floor& floor) {
    for (const Fixture& fixture : floor.Fixtures()) {
      // Finds all three kinds of room, as their managers all serve as a TherapyRoomManager.
      const auto* room = fixture.root.Get<TherapyRoomManager>();
      if (!room) continue;
      // The station is dereferenced without a test, so every builder that adds a room manager must
      // add a station too.
      CheckTherapyRoom(floor, fixture, *room, *fixture.root.GetInChildren<TherapyStation>());
    }
  });
}

}  // namespace

// Its constructor runs at program start and takes RegisterTherapy, which nothing else here calls;
// without this object the therapy prefabs would not be registered.
const CatalogFamily kFamily("therapy", RegisterTherapy);

}  // namespace bedside
