#include "world/prefabs/child_rooms.h"

#include <algorithm>

#include "engine/core/content_path.h"
#include "engine/physics/collider.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/child_pool.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/player/tags.h"
#include "game/rooms/child_diagnosis.h"
#include "game/rooms/money_pile.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"
#include "world/prefabs/patients.h"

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
constexpr Vec2 kPad{1.2f, 1.2f};
constexpr float kFacingChild = 270;
constexpr Vec3 kChildChest{0.5f, 0.55f, 0.2f};
// A treatment seat: the child's seat at the origin, its parent's chair on its left.
constexpr Vec2 kBesideSeat{-0.9f, 0};
constexpr Vec3 kChildChestOnSeat{0, 0.55f, 0.2f};

AiPatientController& BuildChild(const std::string& model) {
  AiPatientController& child = BuildPatient(model);
  child.m_Child = true;
  child.object().SetLocalScale(kChildScale);
  return child;
}

/// One pool serves every family room of the floor.
AiChildPatientCharacterSpawner& ChildPool(Floor& floor) {
  if (auto* pool = Find<AiChildPatientCharacterSpawner>(Search::IncludeInactive)) return *pool;
  auto& pool = floor.AddManager<AiChildPatientCharacterSpawner>();
  static const ContentNode table = ContentNode::Load(ContentPath("tables/patients.yaml"));
  for (const ContentNode& person : table["people"].Members()) {
    pool.m_AiPatientController.push_back([model = person.Key()]() -> auto& { return BuildChild(model); });
  }
  return pool;
}

Object& SeatAt(Object& root, const char* name, Vec2 at) { return root.AddChild(name, Vec3(at.x, 0, at.y)); }

void LinkSeats(Floor& floor, const Fixture& fixture, ChildDiagnoze& station, ClientPayMoney& pile) {
  for (const ContentNode& id : fixture["seats"].Items()) {
    auto& treatment = floor.Link<ChildInChairPacientTreatment>(id);
    treatment.m_CostumerTips = &pile;
    station.m_WaitingMedicinePositions.push_back({treatment.m_AiPatientActivitie, treatment.m_ParentActivitie});
  }
}

void BuildChildDiagnosisRoom(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  auto& room = root.AddChild("Manager").Add<ChildDiagnozeManager>();
  room.m_AiChildCharacterSpawner = &ChildPool(floor);
  room.m_ClientSpawnTime = fixture["interval"].Or(room.m_ClientSpawnTime);
  for (const MedicineType kind : ReadMedicineTypes(fixture["diseases"])) room.m_DeseasesTypes.push_back({kind});
  if (fixture["entrance"]) {
    Object& entrance = floor.AddSpot(fixture, root, "Entrance", {0, 0}, Floor::kSouth);
    entrance.SetPosition(ReadPlace(fixture["entrance"]));
    room.m_ClientSpawnPosition = room.m_ClientLeavePosition = &entrance;
  }

  AiPatientActivitie& parentSpot =
      AddSeat(floor, fixture, SeatAt(root, "Parent's seat", kParentSeat), "chair", Kind::DiagnozeDoctorChair);
  AiPatientActivitie& childSpot =
      AddSeat(floor, fixture, SeatAt(root, "Child's seat", kChildSeat), "chair", Kind::DiagnozeDoctorChair);
  ClientPayMoney& pile = AddMoneyPile(floor, fixture, root, {-1.6f, 1.6f});

  auto& treatment = root.AddChild("Item").Add<ChildDiagnozeTreatment>();
  WireTreatment(floor, fixture, treatment, childSpot, {kItemPad, kPad, 180, kChildChest});
  treatment.m_ParentActivitie = &parentSpot;
  treatment.m_ChildDiagnozeManager = &room;
  treatment.m_Recept = &AddRecipes(floor, fixture, "child_diagnosis");

  Object& place = floor.AddSpot(fixture, root, "Station", kDoctorsPlace, kFacingChild);
  auto& station = place.Add<ChildDiagnoze>();
  station.m_LabelEnum = LabelEnum::DiagnozeRoomLabel;
  station.m_DiagnozeType = DiagnozeType::DoctorDiagnoze;
  station.m_Collider = &AddTrigger(place, tags::kStation, kPad);
  station.m_Collider->SetEnabled(false);
  station.m_RugPlane = &AddPad(root, kDoctorsPlace, kPad, "item_kid_pill");
  station.m_DiagnozeRug = station.m_RugPlane->object().Parent();
  station.m_DiagnozeRug->SetActive(false);
  station.m_AiMovingPosition = &place;
  station.m_LabelPosition = station.m_LabelAIPosition = &root.AddChild("Label", {kChildSeat.x, 2, 0});
  station.m_NeedBedLabelPosition = &root.AddChild("Need", {kChildSeat.x, 2.2f, 0});
  station.m_PatientActivitie = &parentSpot;
  station.m_PatientChildActivitie = &childSpot;
  station.m_ChildDiagnozeTreatment = &treatment;
  station.m_Recept = &AddRecipes(floor, fixture, "child_seat");
  station.m_MaxServiceTime = fixture["service"].Or(station.m_MaxServiceTime);
  treatment.m_ChildDiagnoze = &station;

  floor.Later([&floor, &fixture, &room, &station, &pile] {
    room.m_WaitingPositions = floor.LinkAll<AiPatientActivitie>(fixture["waiting_chairs"]);
    LinkSeats(floor, fixture, station, pile);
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
  auto& starter = seat.object().Add<ActivateRecept>();
  starter.m_Treatments = {&treatment};
  starter.m_RugPlane = treatment.m_RugPlane->object().Parent();
}

void CheckChildDiagnosisRoom(Floor& floor, const Fixture& fixture, const ChildDiagnozeManager& room) {
  const auto require = [&](bool holds, const char* rule) { floor.Require(holds, fixture.node, rule); };
  const size_t chairs = room.m_WaitingPositions.size();
  require(chairs >= 2 && chairs % 2 == 0, "a family room's waiting chairs come in pairs, two at least");
  require(!room.m_DeseasesTypes.empty(), "a child diagnosis room needs at least one disease");
  require(fixture["seats"].Items().size() > 0, "a child diagnosis room needs a child seat");
  // The item step takes one item a child, so a recipe of more could never be completed.
  const auto& treatment = *fixture.root.GetInChildren<ChildDiagnozeTreatment>();
  for (const PacientTreatmentRecept& recipe : treatment.m_Recept->m_PacientTreatmentRecept) {
    require(recipe.m_DeseasesType == DeseasesType::Hard ||
                (recipe.m_Medicine.size() == 1 && recipe.m_Medicine.front().m_MedicineNeeded == 1),
            "each simple recipe of a child diagnosis room's item step is a single item");
  }
  require(fixture["entrance"] || std::ranges::count(floor.Fixtures(), "elevator", &Fixture::prefab),
          "a child diagnosis room without an entrance of its own takes its families from the elevator");
}

}  // namespace

void RegisterChildRooms(Catalog& catalog) {
  catalog.prefabs["child_diagnosis_room"] = {
      {"waiting_chairs", "seats", "diseases", "entrance", "interval", "service", "recipes"}, BuildChildDiagnosisRoom};
  catalog.prefabs["child_seat"] = {{"delay"}, BuildChildSeat};
  catalog.rules.push_back([](Floor& floor) {
    for (const Fixture& fixture : floor.Fixtures()) {
      if (auto* room = fixture.root.GetInChildren<ChildDiagnozeManager>())
        CheckChildDiagnosisRoom(floor, fixture, *room);
    }
  });
}

}  // namespace bedside
