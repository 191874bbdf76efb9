/// The prosthesis room: the fitting bench with its measuring arch, the doctor's pad and the room's pile; its chairs are
/// fixtures of their own.
#include "game/rooms/prosthesis.h"

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/money_pile.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"
#include "world/prefabs/room_arrivals.h"

namespace bedside {

namespace {

using Kind = ActivitiesObjectEnum;

// The bench runs along Z with its head at -Z; patients get on from -X, and the doctor works from +X, where the printed
// part is handed over too.
constexpr Vec2 kBenchSize{1.1f, 2.2f};
// The station and the fitting both use this place and pad, so the doctor stays put between
// measuring and fitting. With the pad centred here it begins at X 0.85, which is 0.3 clear of the
// bench's edge at 0.55.
constexpr Vec2 kDoctorsPlace{1.45f, 0.2f};
constexpr Vec2 kPad{1.2f, 1.2f};
// A turn of 270 looks towards -X, from the doctor's side back to the bench.
constexpr float kFacingBench = 270;
// The positive Z lies towards the foot of the bench, since its head is at -Z.
constexpr Vec3 kFittedAt{0, 0.75f, 0.45f};

// Keeps the treatment and its label together, so that a room cannot announce one part and fit the
// other.
struct Part {
  PatientTreatmentType type;
  LabelEnum label;
};

// A room that does not name its part fits legs.
Part ReadPart(const ContentNode& node) {
  const Part kLeg{PatientTreatmentType::LegProtheses, LabelKind("ProthesesLegDiagnozeLabel")};
  const Part kArm{PatientTreatmentType::ArmtProtheses, LabelKind("ProthesesArmDiagnozeLabel")};
  return node.EnumOr(kLeg, {{"leg", kLeg}, {"arm", kArm}});
}

// Sets up what the fitting needs from the fixture itself. The caller must still give it the
// station and the pile, which are not passed in.
ProthesisTreatment& AddFitting(Floor& floor, Fixture& fixture, AiPatientActivitie& spot, PatientTreatmentType type) {
  auto& fitting = fixture.root.AddChild("Fitting").Add<ProthesisTreatment>();
  WireTreatment(floor, fixture, fitting, spot, {kDoctorsPlace, kPad, kFacingBench, kFittedAt});
  fitting.m_PatientTreatmentType = type;
  fitting.m_NotEmergencyPatient = fixture["not_emergency"].Or(false);
  return fitting;
}

// The station and the fitting share one patient spot, so the patient is measured and fitted
// without leaving the bench.
void BuildProsthesisRoom(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  const Part part = ReadPart(fixture["part"]);
  auto& room = root.Add<ProthesisRoomManager>();
  ReadArrivals(floor, fixture, room);

  Object& bench = root.AddChild("Bench");
  bench.Add<Model>("prosthesis_bench");
  auto& animator = bench.Add<Animator>("prosthesis_bench");
  Floor::Block(bench, kBenchSize);
  AiPatientActivitie& spot = AddBedSpot(floor, fixture, bench, Kind::TherapyBed);
  ClientPayMoney& pile = AddMoneyPile(floor, fixture, root, {-1.2f, 2.1f});

  Object& place = floor.AddSpot(fixture, root, "Station", kDoctorsPlace, kFacingBench);
  auto& station = place.Add<ProthesisDiagnoze>();
  station.m_LabelEnum = part.label;
  station.m_DiagnozeType = DiagnozeType::Operation;
  station.m_RugPlane = &AddPad(root, kDoctorsPlace, kPad, "prosthesis_gauge");
  // The trigger is made from the pad, so the pad has to exist first. Trigger and rug both start
  // switched off, and the station keeps pointers to the two.
  station.m_Collider = &AddStationTrigger(place, *station.m_RugPlane);
  station.m_Collider->SetEnabled(false);
  // The rug is the pad's parent object, so switching it off takes the pad with it.
  station.m_DiagnozeRug = station.m_RugPlane->object().Parent();
  station.m_DiagnozeRug->SetActive(false);
  station.m_AiMovingPosition = &place;
  station.m_LabelPosition = station.m_LabelAIPosition = &root.AddChild("Label", {0, 2.5f, 0});
  station.m_PatientActivitie = &spot;
  station.m_ProthesisDiagnozeMachineAnimator = &animator;
  station.m_ProthesisRoomManager = &room;
  // The default recipes follow the same part as the label and the treatment type. A new kind of
  // part needs its own case here, or it would fall to the arm's recipes.
  station.m_Recept = &AddRecipes(floor, fixture,
                                 part.type == PatientTreatmentType::LegProtheses ? "leg_prosthesis" : "arm_prosthesis");
  // Without a "service" entry the station keeps the time that its class starts with.
  station.m_MaxServiceTime = fixture["service"].Or(station.m_MaxServiceTime);

  ProthesisTreatment& fitting = AddFitting(floor, fixture, spot, part.type);
  // Station and fitting point at each other, so both must exist before either link is made.
  fitting.m_ProthesisDiagnoze = &station;
  fitting.m_CostumerTips = &pile;
  station.m_ProthesisTreatment = &fitting;
  // The chairs are fixtures of their own and may not be built yet, so they are linked later. The
  // lambda holds references, so the floor, the fixture and the room must still be in place when it
  // runs.
  floor.Later([&floor, &fixture, &room] {
    room.m_WaitingPositions = floor.LinkAll<AiPatientActivitie>(fixture["waiting_chairs"]);
  });
}

// Relies on the postponed links: before they are made the list of chairs is empty and the first
// rule would fail.
void CheckProsthesisRoom(Floor& floor, const Fixture& fixture, const ProthesisRoomManager& room) {
  const auto require = [&](bool holds, const char* rule) { floor.Require(holds, fixture.node, rule); };
  require(!room.m_WaitingPositions.empty(), "a prosthesis room needs a waiting chair");
  require(!room.m_DeseasesTypes.empty(), "a prosthesis room needs at least one disease");
  // An entrance of its own or at least one elevator on the floor is enough.
  require(fixture["entrance"] || std::ranges::count(floor.Fixtures(), "elevator", &Fixture::prefab),
          "a prosthesis room without an entrance of its own takes its patients from the elevator");
  // Only one part is ever taken a visit, so a second line could never be given.
  const auto& station = *fixture.root.GetInChildren<ProthesisDiagnoze>();
  for (const PacientTreatmentRecept& recipe : station.m_Recept->m_PacientTreatmentRecept) {
    // The size is tested first, so front() is not reached for a recipe without lines.
    require(recipe.m_Medicine.size() == 1 && recipe.m_Medicine.front().m_MedicineNeeded == 1,
            "each of a prosthesis room's recipes is one part");
  }
}

void RegisterProsthesis(Catalog& catalog) {
  // These are the keys that a room's entry may use, so an option newly read by the builder has to
  // be added here as well.
  catalog.prefabs["prosthesis_room"] = {
      {"waiting_chairs", "diseases", "part", "entrance", "interval", "recipes", "service", "not_emergency"},
      BuildProsthesisRoom};
  catalog.rules.push_back([](Floor& floor) {
    for (const Fixture& fixture : floor.Fixtures()) {
      // Fixtures of other kinds have no such manager on their root and are passed over.
      if (auto* room = fixture.root.Get<ProthesisRoomManager>()) CheckProsthesisRoom(floor, fixture, *room);
    }
  });
}

}  // namespace

// Constructed at program start, before main's work, which is how the family gets its register
// function without a call from here. Being const it is private to its source file, so other
// families can use the same name.
const CatalogFamily kFamily("prosthesis", RegisterProsthesis);

}  // namespace bedside
