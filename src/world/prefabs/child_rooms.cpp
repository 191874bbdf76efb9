/// The child floor's family rooms, and the children that come to them.
#include <algorithm>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/core/content_path.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/child_pool.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/child_diagnosis.h"
#include "game/rooms/child_therapy.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/dentist.h"
#include "game/rooms/money_pile.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"
#include "world/prefabs/patients.h"
#include "world/prefabs/room_arrivals.h"
#include "world/prefabs/ward.h"

namespace bedside {

namespace {

using Kind = ActivitiesObjectEnum;

/// A child stands about two thirds of a grown-up's height.
constexpr float kChildScale = 0.62f;
// The diagnosis spot faces +Z: the parent sits on the left, the child on the right, and the doctor hands the child its
// item from in front of it, then examines it from the station on the child's other side.
constexpr Vec2 kParentSeat{-0.5f, 0};
constexpr Vec2 kChildSeat{0.5f, 0};
constexpr Vec2 kItemPad{0.5f, 1.3f};
constexpr Vec2 kDoctorsPlace{1.7f, 0.2f};
// Measured from their centres, the item pad covers x from -0.1 to 1.1 and the doctor's pad from
// 1.1 to 2.3, so the two just meet. A wider pad or a closer station would make them overlap.
constexpr Vec2 kPad{1.2f, 1.2f};
// Yaw 0 faces +Z, so 270 faces -X: from the doctor's place at x = 1.7 towards the child at x =
// 0.5.
constexpr float kFacingChild = 270;
// In the room's space, so its x has to follow kChildSeat and, in the therapy room, kPlayCushion.
constexpr Vec3 kChildChest{0.5f, 0.55f, 0.2f};
// A treatment seat: the child's seat at the origin, its parent's chair on its left.
constexpr Vec2 kBesideSeat{-0.9f, 0};
constexpr Vec3 kChildChestOnSeat{0, 0.55f, 0.2f};
// A child's bed runs along Z with its head at -Z; the child gets in from -X, where the pads are, and its parent sits
// at the other side, facing it.
constexpr Vec2 kBesideBed{1.9f, 0.1f};
constexpr float kFacingBed = 270;
// The dentist's chair faces +Z: the parent sits on its left, the items are laid on the tray at its right, and the
// dentist works from behind that.
constexpr Vec2 kBesideDentistChair{-1.1f, 0.1f};
constexpr Vec2 kTray{0.85f, 0.75f};
constexpr Vec2 kTraySize{0.7f, 0.5f};
constexpr Vec2 kDentistsPlace{1.4f, -0.2f};
// Between the middles of neighbours. Four items reach 0.33 to either side of the tray's middle,
// just inside its half width of 0.35; a fifth would put the outer ones at 0.44, beyond the edge.
constexpr float kItemSpacing = 0.22f;
constexpr Vec3 kChildInDentistChair{0, 0.7f, -0.1f};
// The play mat faces +Z: the child sits on a cushion, its parent on a chair at its left, and the toys lie between.
constexpr Vec2 kPlayCushion{0.5f, 0};
constexpr Vec2 kToyPad{0.5f, 1.3f};
constexpr Vec3 kToys{0.5f, 0.05f, 0.45f};

// A child is built like any patient, then marked as a child and scaled as a whole, so whatever
// hangs on the object shrinks with it. A model 1.8 high would stand about 1.12.
AiPatientController& BuildChild(const std::string& model) {
  AiPatientController& child = BuildPatient(model);
  child.m_Child = true;
  child.object().SetLocalScale(kChildScale);
  return child;
}

/// One pool serves every family room of the floor.
AiChildPatientCharacterSpawner& ChildPool(Floor& floor) {
  // Inactive objects are searched too, so a pool that is switched off is found and not doubled.
  if (auto* pool = Find<AiChildPatientCharacterSpawner>(Search::IncludeInactive)) return *pool;
  auto& pool = floor.AddManager<AiChildPatientCharacterSpawner>();
  // Loaded on first use and kept for the rest of the run, so later pools read the same table.
  static const ContentNode table = ContentNode::Load(ContentPath("tables/patients.yaml"));
  for (const ContentNode& person : table["children"].Members()) {
    // Stores a factory for each child, and nobody is built until it is called. The `auto&` return
    // type matters: plain deduction would drop the reference and try to copy the controller.
    pool.m_AiPatientController.push_back([model = person.Key()]() -> auto& { return BuildChild(model); });
  }
  return pool;
}

// Gives AddSeat a parent of its own, since that puts the chair at its parent's origin. There is no
// yaw, so the seat faces the way the room does.
Object& SeatAt(Object& root, const char* name, Vec2 at) { return root.AddChild(name, Vec3(at.x, 0, at.y)); }

// Runs in the deferred step, because the seats are fixtures of their own. BuildChildSeat adds no
// money pile, so each seat gets the room's here; a seat named by two rooms would keep the pile of
// the one linked last.
void LinkSeats(Floor& floor, const Fixture& fixture, ChildDiagnoze& station, ClientPayMoney& pile) {
  for (const ContentNode& id : fixture["seats"].Items()) {
    auto& treatment = floor.Link<ChildInChairPacientTreatment>(id);
    treatment.m_CostumerTips = &pile;
    station.m_WaitingMedicinePositions.push_back({treatment.m_AiPatientActivitie, treatment.m_ParentActivitie});
  }
}

// The ids must name `child_bed` fixtures. Seats carry the same treatment class, so the type alone
// does not tell them apart, but only BuildChildBed sets the m_CleaningBed that is passed on here.
void LinkBeds(Floor& floor, const Fixture& fixture, ChildDiagnoze& station) {
  for (const ContentNode& id : fixture["beds"].Items()) {
    auto& treatment = floor.Link<ChildInChairPacientTreatment>(id);
    station.m_BedList.push_back({treatment.m_CleaningBed, treatment.m_AiPatientActivitie, treatment.m_ParentActivitie});
  }
}

/// What every room of families reads: its chairs, its children's diseases, the pause between families, and a door
/// of its own where there is no elevator.
void ReadFamilyRoom(Floor& floor, Fixture& fixture, ChildRoomManager& room) {
  room.m_AiChildCharacterSpawner = &ChildPool(floor);
  room.m_ClientLeavePosition = ReadArrivals(floor, fixture, room);
  // The chairs are separate fixtures, so they are looked up in a deferred step and not while this
  // room is being built. The step holds references: floor, fixture and room must still exist when
  // it runs. CheckFamilyRoom counts these chairs and so has to come after it.
  floor.Later([&floor, &fixture, &room] {
    room.m_WaitingPositions = floor.LinkAll<AiPatientActivitie>(fixture["waiting_chairs"]);
  });
}

// Builds two places around one pair of seats: the item step in front of the child, and the
// doctor's station beside it. Each holds a pointer to the other. The treatment seats and beds to
// which the station can send a child are linked in afterwards.
void BuildChildDiagnosisRoom(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  auto& room = root.AddChild("Manager").Add<ChildDiagnozeManager>();
  ReadFamilyRoom(floor, fixture, room);

  AiPatientActivitie& parentSpot =
      AddSeat(floor, fixture, SeatAt(root, "Parent's seat", kParentSeat), "chair", Kind::DiagnozeDoctorChair);
  AiPatientActivitie& childSpot =
      AddSeat(floor, fixture, SeatAt(root, "Child's seat", kChildSeat), "chair", Kind::DiagnozeDoctorChair);
  ClientPayMoney& pile = AddMoneyPile(floor, fixture, root, {-1.6f, 1.6f});

  auto& treatment = root.AddChild("Item").Add<ChildDiagnozeTreatment>();
  // A yaw of 180 turns the nurse on the pad, at z = 1.3, back towards the child at z = 0.
  // WireTreatment also leaves the treatment switched off.
  WireTreatment(floor, fixture, treatment, childSpot, {kItemPad, kPad, 180, kChildChest});
  treatment.m_ParentActivitie = &parentSpot;
  treatment.m_ChildDiagnozeManager = &room;
  treatment.m_Recept = &AddRecipes(floor, fixture, "child_diagnosis");

  Object& place = floor.AddSpot(fixture, root, "Station", kDoctorsPlace, kFacingChild);
  auto& station = place.Add<ChildDiagnoze>();
  station.m_LabelEnum = LabelKind("DiagnozeRoomLabel");
  station.m_DiagnozeType = DiagnozeType::DoctorDiagnoze;
  station.m_RugPlane = &AddPad(root, kDoctorsPlace, kPad, "exam_stethoscope");
  station.m_Collider = &AddStationTrigger(place, *station.m_RugPlane);
  // The trigger sits on the station and the pad on the root, so each is switched off by itself.
  // The station's object stays active meanwhile.
  station.m_Collider->SetEnabled(false);
  // The rug plane's parent is the pad as a whole, and that is what gets switched.
  station.m_DiagnozeRug = station.m_RugPlane->object().Parent();
  station.m_DiagnozeRug->SetActive(false);
  station.m_AiMovingPosition = &place;
  // One point serves both labels here, above the child's seat; the next one is 0.2 higher, so the
  // two do not coincide.
  station.m_LabelPosition = station.m_LabelAIPosition = &root.AddChild("Label", {kChildSeat.x, 2, 0});
  station.m_NeedBedLabelPosition = &root.AddChild("Need", {kChildSeat.x, 2.2f, 0});
  // Easy to swap: the plain patient field takes the parent's spot, and the child has a field of
  // its own.
  station.m_PatientActivitie = &parentSpot;
  station.m_PatientChildActivitie = &childSpot;
  station.m_ChildDiagnozeTreatment = &treatment;
  station.m_Recept = &AddRecipes(floor, fixture, "child_seat");
  // Without a `service` setting the class's own default stays.
  station.m_MaxServiceTime = fixture["service"].Or(station.m_MaxServiceTime);
  // Closes the circle: the treatment was made first, so it can learn of its station only now.
  treatment.m_ChildDiagnoze = &station;

  // The station and the pile are objects of the room and not locals, so the references still hold
  // once this function has returned.
  floor.Later([&floor, &fixture, &station, &pile] {
    LinkSeats(floor, fixture, station, pile);
    LinkBeds(floor, fixture, station);
  });
}

/// A child's treatment seat with its parent's chair beside it.
void BuildChildSeat(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  AiPatientActivitie& seat =
      AddSeat(floor, fixture, root, "medicine_chair", Kind::DiagnozeDoctorChair, "spot_treatment_chair");
  AiPatientActivitie& beside =
      AddSeat(floor, fixture, SeatAt(root, "Parent's chair", kBesideSeat), "chair", Kind::DiagnozeDoctorChair);
  auto& treatment = root.AddChild("Treatment").Add<ChildInChairPacientTreatment>();
  WireTreatment(floor, fixture, treatment, seat, {{0, 1.3f}, kPadSize, 180, kChildChestOnSeat});
  treatment.m_PatientTreatmentType = PatientTreatmentType::Chair;
  treatment.m_ParentActivitie = &beside;
  treatment.m_EndActionDelayTime = fixture["delay"].Or(treatment.m_EndActionDelayTime);
  // A seat needs this component to start its treatment, whereas a bed starts from its clip.
  auto& starter = seat.object().Add<ActivateRecept>();
  starter.m_Treatments = {&treatment};
  // Relies on WireTreatment having set m_RugPlane above.
  starter.m_RugPlane = treatment.m_RugPlane->object().Parent();
}

/// A child's bed with its parent's chair beside it. It starts its treatment from its own clip, once the child lies in
/// it, and is dirty once the family has gone.
void BuildChildBed(Floor& floor, Fixture& fixture) {
  const WardBedParts bed = BuildBed(
      floor, fixture, Kind::Patient_Room_,
      [](Object& object) -> Treatment& { return object.Add<ChildInChairPacientTreatment>(); }, false, "child_bed");
  // The cast holds because the function given to BuildBed adds exactly this class and only returns
  // it as its base.
  auto& treatment = static_cast<ChildInChairPacientTreatment&>(bed.treatment);
  treatment.m_PatientTreatmentType = PatientTreatmentType::Bed;
  // Seats and beds share the class, so a bed has to say that it is no chair; BuildChildSeat leaves
  // the default.
  treatment.m_InChair = false;
  treatment.m_CleaningBed = &bed.cleaning;
  treatment.m_EndActionDelayTime = fixture["delay"].Or(treatment.m_EndActionDelayTime);
  // Turned towards -X, to the bed. The point where the parent turns round to sit lies kSeatReach
  // in front of the chair, at about x = 1.25.
  Object& chair = fixture.root.AddChild("Parent's chair", OnMap(kBesideBed), kFacingBed);
  treatment.m_ParentActivitie = &AddSeat(floor, fixture, chair, "chair", Kind::DiagnozeDoctorChair);
}

// The chair stands at the room's origin. Items are brought to the pad in front of it and have
// points on the tray, one for each listed kind; the station beside the tray is where the dentist
// works. Station, treatment and manager are tied together at the end, once all of them exist.
void BuildDentistRoom(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  auto& room = root.AddChild("Manager").Add<ChildDentistManager>();
  ReadFamilyRoom(floor, fixture, room);

  AiPatientActivitie& childSpot = AddSeat(floor, fixture, root, "dentist_chair", Kind::DiagnozeDoctorChair);
  childSpot.m_ReceptSpotLabel = &root.AddChild("Bubble", {0, 1.9f, 0});
  AiPatientActivitie& parentSpot =
      AddSeat(floor, fixture, SeatAt(root, "Parent's seat", kBesideDentistChair), "chair", Kind::DiagnozeDoctorChair);
  Object& tray = AddFurniture(root, "instrument_tray", kTraySize, kTray).object();

  Object& place = floor.AddSpot(fixture, root, "Station", kDentistsPlace, kFacingChild);
  auto& station = place.Add<DentistOperation>();
  station.m_LabelEnum = LabelKind("OperationDiagnozeLabel");
  station.m_DiagnozeType = DiagnozeType::Operation;
  station.m_MaxServiceTime = fixture["service"].Or(station.m_MaxServiceTime);
  // Unlike in the other two rooms the pad hangs on the station's object, so switching that off
  // below takes the station, its trigger and its pad along in one go.
  station.m_RugPlane = &AddPad(place, {0, 0}, kPad, "dentist_mirror");
  station.m_Collider = &AddStationTrigger(place, *station.m_RugPlane);
  station.m_DiagnozeRug = station.m_RugPlane->object().Parent();
  station.m_AiMovingPosition = &place;
  station.m_PaTientActivitie = &childSpot;
  station.m_ParentActivitie = &parentSpot;
  Object& lamp = root.AddChild("Lamp", {-0.55f, 0, -0.45f});
  lamp.Add<Model>("dentist_lamp");
  // In this room the field holds the lamp's animator, whatever its name says.
  station.m_XrayAnimator = &lamp.Add<Animator>("dentist_lamp");
  station.m_MedicineMovingPosition = &root.AddChild("Mouth", kChildInDentistChair);
  station.m_LabelPosition = &root.AddChild("Label", {0.4f, 2.3f, 0});
  station.m_LabelAIPosition = &root.AddChild("Staff's label", {0.4f, 2.1f, 0});
  station.m_ClientPay = &AddMoneyPile(floor, fixture, root, {-1.6f, 1.6f});
  place.SetActive(false);

  auto& treatment = root.AddChild("Items").Add<DentistOperationTreatment>();
  // The sum comes to (0, 1.3), straight in front of the dentist's chair. It is written from
  // kChildSeat, so moving that constant moves this pad too.
  WireTreatment(floor, fixture, treatment, childSpot,
                {kChildSeat + Vec2{-0.5f, 1.3f}, kPad, 180, kChildInDentistChair});
  treatment.m_PatientTreatmentType = PatientTreatmentType::Chair;
  treatment.m_ParentActivitie = &parentSpot;
  treatment.m_ChildDentistManager = &room;
  treatment.m_Recept = &AddRecipes(floor, fixture, "dentist");
  treatment.m_PatientOperation = &station;
  const std::vector<MedicineType> kinds = ReadMedicineTypes(fixture["items"]);
  // Centres the row on the tray: three kinds give -0.33 + 0.11 = -0.22, and so -0.22, 0 and 0.22;
  // two give -0.11 and 0.11. With no kinds the loop adds no points.
  const float first = -kItemSpacing * static_cast<float>(kinds.size()) / 2 + kItemSpacing / 2;
  for (size_t i = 0; i < kinds.size(); ++i) {
    const float x = first + kItemSpacing * static_cast<float>(i);
    // In the tray's space, whose top is at 0.92. Half the item's height is added so that an item
    // centred on the point rests on the top: one 0.1 high sits at 0.97.
    Object& point = tray.AddChild("Tray " + std::string(NameOf(kinds[i])), {x, 0.92f + ItemHeight(kinds[i]) / 2, 0});
    treatment.m_MedicineMovingPositions.push_back({&point, 0, kinds[i]});
  }
  station.m_DentistOperationTreatment = &treatment;
  room.m_DentistOperationTreatment = &treatment;
}

// Laid out like the diagnosis room, with a play mat and a cushion for the child. Here the recipes
// belong to the station and not to the treatment, and the rule in RegisterChildRooms reads them
// from there.
void BuildChildTherapyRoom(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  auto& room = root.AddChild("Manager").Add<ChildTherapyManager>();
  ReadFamilyRoom(floor, fixture, room);

  AddScenery(root, "play_mat", {0.3f, 0, 0.45f});
  AiPatientActivitie& parentSpot =
      AddSeat(floor, fixture, SeatAt(root, "Parent's seat", kParentSeat), "chair", Kind::DiagnozeDoctorChair);
  AiPatientActivitie& childSpot =
      AddSeat(floor, fixture, SeatAt(root, "Child's seat", kPlayCushion), "play_cushion", Kind::DiagnozeDoctorChair);
  childSpot.m_ReceptSpotLabel = &root.AddChild("Bubble", {kPlayCushion.x, 1.7f, 0});

  Object& place = floor.AddSpot(fixture, root, "Station", kDoctorsPlace, kFacingChild);
  auto& station = place.Add<ChildTherapyDiagnoze>();
  station.m_LabelEnum = LabelKind("TherapyDiagnozeLabel");
  station.m_DiagnozeType = DiagnozeType::DoctorDiagnoze;
  station.m_RugPlane = &AddPad(root, kDoctorsPlace, kPad, "therapy_notepad");
  station.m_Collider = &AddStationTrigger(place, *station.m_RugPlane);
  // Trigger and pad start switched off, each by itself, as the pad hangs on the root and not on
  // the station.
  station.m_Collider->SetEnabled(false);
  station.m_DiagnozeRug = station.m_RugPlane->object().Parent();
  station.m_DiagnozeRug->SetActive(false);
  station.m_AiMovingPosition = &place;
  station.m_LabelPosition = station.m_LabelAIPosition = &root.AddChild("Label", {kPlayCushion.x, 2, 0});
  station.m_ChildPatientActivitie = &childSpot;
  station.m_ParentActivitie = &parentSpot;
  station.m_ChildTherapyManager = &room;
  station.m_Recept = &AddRecipes(floor, fixture, "child_therapy");
  station.m_MaxServiceTime = fixture["service"].Or(station.m_MaxServiceTime);

  auto& treatment = root.AddChild("Toy").Add<ChildTherapyTreatment>();
  WireTreatment(floor, fixture, treatment, childSpot, {kToyPad, kPad, 180, kChildChest});
  treatment.m_ParentActivitie = &parentSpot;
  treatment.m_ChildTherapyDiagnoze = &station;
  treatment.m_CostumerTips = &AddMoneyPile(floor, fixture, root, {-1.6f, 1.6f});
  treatment.m_LetterCubeAnimatorOverrideController = FindOverrides("spot_play_cubes");
  treatment.m_BearAnimatorOverrideController = FindOverrides("spot_play_bear");
  Object& toys = root.AddChild("Toys", kToys);
  // Two cubes side by side and a third 0.3 higher, near the middle between them, each turned a
  // little differently.
  for (const auto& [at, yaw] : {std::pair{Vec3(-0.2f, 0.15f, 0), 10.f}, std::pair{Vec3(0.15f, 0.15f, 0.05f), -25.f},
                                std::pair{Vec3(-0.03f, 0.45f, 0.02f), 40.f}}) {
    Object& cube = toys.AddChild("Letter cube", at, yaw);
    cube.Add<Model>("therapy_notepad");
    cube.SetActive(false);
    treatment.m_LetterCube.push_back(&cube);
  }
  // The bear takes the same place as the cubes, so all of them start hidden and the treatment
  // keeps pointers to both kinds of toy.
  treatment.m_Bear = &toys.AddChild("Teddy bear");
  treatment.m_Bear->Add<Model>("item_teddy_bear");
  treatment.m_Bear->SetActive(false);
  station.m_ChildTherapyTreatment = &treatment;
}

/// What every room of families is held to.
void CheckFamilyRoom(Floor& floor, const Fixture& fixture, const ChildRoomManager& room) {
  const auto require = [&](bool holds, const std::string& rule) { floor.Require(holds, fixture.node, rule); };
  const size_t chairs = room.m_WaitingPositions.size();
  // Parent and child need a chair each. Zero is even as well, hence the separate lower bound: 0, 1
  // and 3 chairs fail, 2 and 4 pass.
  require(chairs >= 2 && chairs % 2 == 0, "a family room's waiting chairs come in pairs, two at least");
  require(!room.m_DeseasesTypes.empty(), "a family room needs at least one disease");
  require(fixture["entrance"] || std::ranges::count(floor.Fixtures(), "elevator", &Fixture::prefab),
          "a family room without an entrance of its own takes its families from the elevator");
}

/// Each recipe a single item, since the place takes one item a child and could never be completed by more.
void RequireSingleItems(Floor& floor, const Fixture& fixture, const Recept& recipes, bool simpleOnly,
                        const char* rule) {
  for (const PacientTreatmentRecept& recipe : recipes.m_PacientTreatmentRecept) {
    // With `simpleOnly` the hard recipes are let through unchecked.
    if (simpleOnly && recipe.m_DeseasesType == DeseasesType::Hard) continue;
    // The size is tested first, so front() is never called on an empty list. Two medicines fail,
    // and so does one medicine that is needed twice.
    floor.Require(recipe.m_Medicine.size() == 1 && recipe.m_Medicine.front().m_MedicineNeeded == 1, fixture.node, rule);
  }
}

// Needs the deferred links to be done, since it looks at the station's list of beds, which
// LinkBeds fills.
void CheckChildDiagnosisRoom(Floor& floor, const Fixture& fixture, const ChildDiagnozeManager& room) {
  const auto require = [&](bool holds, const char* rule) { floor.Require(holds, fixture.node, rule); };
  require(fixture["seats"].Items().size() > 0, "a child diagnosis room needs a child seat");
  const auto& station = *fixture.root.GetInChildren<ChildDiagnoze>();
  // A child who needs anything but kid pills is sent to a bed.
  const bool allKidPills = std::ranges::all_of(
      room.m_DeseasesTypes, [](const PatientType& kind) { return kind.m_MedicineType == MedicineType::KidPill; });
  // With no diseases at all, all_of holds and no bed is asked for; CheckFamilyRoom already reports
  // that case.
  require(allKidPills || !station.m_BedList.empty(),
          "a child diagnosis room whose children need more than kid pills needs a child bed");
  RequireSingleItems(floor, fixture, *fixture.root.GetInChildren<ChildDiagnozeTreatment>()->m_Recept, true,
                     "each simple recipe of a child diagnosis room's item step is a single item");
}

// Each prefab pairs its builder with the names of the settings that go with it, such as the
// `delay` that BuildChildSeat reads.
void RegisterChildRooms(Catalog& catalog) {
  catalog.prefabs["child_diagnosis_room"] = {
      {"waiting_chairs", "seats", "beds", "diseases", "entrance", "interval", "service", "recipes"},
      BuildChildDiagnosisRoom};
  catalog.prefabs["child_seat"] = {{"delay"}, BuildChildSeat};
  catalog.prefabs["child_bed"] = {{"delay", "model", "recipes"}, BuildChildBed};
  catalog.prefabs["dentist_room"] = {
      {"waiting_chairs", "diseases", "entrance", "interval", "service", "recipes", "items"}, BuildDentistRoom};
  catalog.prefabs["child_therapy_room"] = {{"waiting_chairs", "diseases", "entrance", "interval", "service", "recipes"},
                                           BuildChildTherapyRoom};
  // One rule covers all three rooms, as it looks for the managers' common base and passes over
  // fixtures that have none. The dentist's room gets only the general check.
  catalog.rules.push_back([](Floor& floor) {
    for (const Fixture& fixture : floor.Fixtures()) {
      const auto* room = fixture.root.GetInChildren<ChildRoomManager>();
      if (!room) continue;
      CheckFamilyRoom(floor, fixture, *room);
      if (const auto* diagnosis = dynamic_cast<const ChildDiagnozeManager*>(room))
        CheckChildDiagnosisRoom(floor, fixture, *diagnosis);
      // Told by its station, because that is where the recipes are. Passing false holds hard
      // recipes to a single toy as well.
      if (const auto* station = fixture.root.GetInChildren<ChildTherapyDiagnoze>()) {
        RequireSingleItems(floor, fixture, *station->m_Recept, false,
                           "each recipe of a child therapy room is a single toy");
      }
    }
  });
}

}  // namespace

// RegisterChildRooms is private to its unnamed namespace, so this object, made during static
// initialization, is what hands it on.
const CatalogFamily kFamily("child_rooms", RegisterChildRooms);

}  // namespace bedside
