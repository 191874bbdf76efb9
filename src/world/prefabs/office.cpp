/// The doctor's office: the desk, the chairs before and after the diagnosis, and the couch for hard patients.
#include "game/rooms/office.h"

#include "game/foundation/tags.h"
#include "game/items/medicine_manager.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/bed_treatment.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/waiting_label.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"

namespace bedside {

namespace {

using Kind = ActivitiesObjectEnum;

// The message of the rule in CheckOffice spells this number out, so change the two together.
constexpr size_t kFewestWaitingChairs = 3;

// A seat with a trigger before it that drives the waiting label. `model` changes only the look;
// without it the plain chair's model is used.
void BuildWaitingChair(Floor& floor, Fixture& fixture) {
  constexpr const char* kChair = "chair";
  const std::string model = fixture["model"].Or(std::string(kChair));
  AiPatientActivitie& spot = AddSeat(floor, fixture, fixture.root, model, Kind::Waiting_At_Spec_Doctor_Room_Chair);
  // Whatever it looks like, the floor reveals it by the plain chair's name.
  fixture.root.FindChild(model)->name = kChair;
  // Where he stands to see who waits there. No pad is drawn on it, so it is none: stopped in it, he still reaches one
  // up the screen where his head is drawn over it.
  Object& nearby = fixture.root.AddChild("Nearby", {0, 0, 0.9f});
  // The box is 1.8 deep and its object stands 0.9 along Z, so it covers 0 to 1.8 from the chair's
  // middle.
  AddTrigger(nearby, tags::kWaitingChair, {1, 1.8f});
  // AddTrigger has just put the object on the pads' layer, so this has to come after it.
  nearby.layer = 0;
  auto& label = nearby.Add<ShowWaitingUI>();
  label.m_AiPatientActivite = &spot;
  label.m_LabelPosition = &fixture.root.AddChild("Label", {0, 1.85f, 0});
}

/// A treatment that the office starts, once its patient is in place.
PacientTreatment& AddOfficeTreatment(Floor& floor, Fixture& fixture, AiPatientActivitie& spot,
                                     const TreatmentLayout& layout) {
  PacientTreatment& treatment = AddPacientTreatment(floor, fixture, spot, layout);
  auto& starter = spot.object().Add<ActivateRecept>();
  starter.m_Treatments = {&treatment};
  starter.m_RugPlane = treatment.m_RugPlane->object().Parent();
  return treatment;
}

void BuildMedicineChair(Floor& floor, Fixture& fixture) {
  AiPatientActivitie& spot =
      AddSeat(floor, fixture, fixture.root, "medicine_chair", Kind::DiagnozeDoctorChair, "spot_treatment_chair");
  // Set on the returned treatment, because the couch, made by the same helper, keeps the default
  // type.
  AddOfficeTreatment(floor, fixture, spot, {{0, 1.3f}, kPadSize, 180, {0, 0.85f, 0.25f}}).m_PatientTreatmentType =
      PatientTreatmentType::Chair;
}

void BuildCouch(Floor& floor, Fixture& fixture) {
  AddFurniture(fixture.root, "office_couch", {1, 2});
  AiPatientActivitie& spot = AddBedSpot(floor, fixture, fixture.root, Kind::Patient_Room_);
  AddOfficeTreatment(floor, fixture, spot, {{-1.35f, 0.5f}, kPadSize, 110, {0, 1, 0}});
}

// Runs through Floor::Later, not from the builder itself, because the chairs and the couch are
// fixtures of their own and may be built after the office.
void LinkFurniture(Floor& floor, const Fixture& fixture, DoctorDiagnozeManager& office, ClientPayMoney& pile) {
  office.m_WaitingPositions = floor.LinkAll<AiPatientActivitie>(fixture["waiting_chairs"]);
  office.m_WaitingMedicinePositions = floor.LinkAll<AiPatientActivitie>(fixture["medicine_chairs"]);
  office.m_WithHardDeseasesPacientZone = &floor.Link<AiPatientActivitie>(fixture["couch"]);
  office.m_PacientTreamentList = floor.LinkAll<Treatment>(fixture["medicine_chairs"]);
  // The couch goes in behind the chairs: with two chairs the list holds three treatments. It must
  // be in before the loop below, or its treatment would be left without the pile.
  office.m_PacientTreamentList.push_back(&floor.Link<Treatment>(fixture["couch"]));
  for (Treatment* treatment : office.m_PacientTreamentList) treatment->m_CostumerTips = &pile;
}

void BuildOffice(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kPad{1.5f, 1.4f};
  Object& root = fixture.root;
  AddFurniture(root, "desk", {1.7f, 0.85f}, {0, -1.25f});
  // Far enough from the desk's end for the doctor to walk between them: any closer, the gap is a pocket that holds him.
  Object& chair = root.AddChild("Patient's chair", {-1.9f, 0, -0.2f}, 35);
  ClientPayMoney& pile = AddMoneyPile(floor, fixture, root, {1.6f, -0.1f}, 3);

  Object& station = floor.AddSpot(fixture, root, "Station", {0, 0}, 290);
  auto& office = station.Add<DoctorDiagnozeManager>();
  // The pad hangs on the root, so it does not turn with the station's 290 degrees.
  // AddStationTrigger measures where both stand, so they must be in place before it is called.
  office.m_RugPlane = &AddPad(root, {0, 0}, kPad, "clipboard");
  office.m_Collider = &AddStationTrigger(station, *office.m_RugPlane);
  office.m_DiagnozeRug = office.m_RugPlane->object().Parent();
  office.m_PacientDiagnozeZone = &AddSeat(floor, fixture, chair, "chair_yellow", Kind::DoctorDiagnozeZone);
  office.m_LabelPosition = &chair.AddChild("Label", {0, 2.6f, 0});
  office.m_LabelAIPosition = &chair.AddChild("Staff's label", {0, 2.2f, 0});
  office.m_Recep = &AddRecipes(floor, fixture, "office");
  office.m_ClientSpawnTime = fixture["interval"].Or(office.m_ClientSpawnTime);
  Object& entrance = floor.AddSpot(fixture, root, "Entrance", {0, 0}, 180);
  // The spot is made at the fixture and then moved to `entrance`. Clients appear at it and leave
  // by it, and LeaveHospitalPositions is given the same object.
  entrance.SetPosition(ReadPlace(fixture["entrance"]));
  office.m_ClientSpawnPosition = office.m_ClientLeavePosition = &entrance;
  root.Add<LeaveHospitalPositions>().m_LeavePosition = &entrance;
  // The captured names are references to objects that outlive this call. A plain local value
  // captured this way would be gone when the linking runs.
  floor.Later([&floor, &fixture, &office, &pile] { LinkFurniture(floor, fixture, office, pile); });
}

void CheckOffice(Floor& floor, const Fixture& fixture, const DoctorDiagnozeManager& office) {
  const auto require = [&](bool holds, const char* rule) { floor.Require(holds, fixture.node, rule); };
  const auto isThere = [](const AiPatientActivitie* spot) { return spot->object().IsActive(); };
  // A copy, so adding the diagnosis seat and the couch leaves the office's own list alone. With
  // two medicine chairs it holds four spots.
  std::vector<AiPatientActivitie*> onward = office.m_WaitingMedicinePositions;
  onward.insert(onward.end(), {office.m_PacientDiagnozeZone, office.m_WithHardDeseasesPacientZone});

  require(office.m_WaitingPositions.size() >= kFewestWaitingChairs, "an office has at least three waiting chairs");
  require(!office.m_WaitingMedicinePositions.empty(), "an office needs a medicine chair");
  require(std::ranges::all_of(office.m_WaitingPositions, isThere) && std::ranges::all_of(onward, isThere),
          "an office, its chairs and its couch are there from the start");
  // The last argument is a projection: PatientGoesOnTo is given the kind of each spot, not the
  // spot.
  require(std::ranges::all_of(onward, PatientGoesOnTo, &AiPatientActivitie::m_InteractiveObjectName),
          "a patient does not walk on to a spot of this kind");

  const auto& medicines = floor.The<MedicineManager>();
  require(
      medicines.IsMedicine(MedicineType::Pill) && std::ranges::count(medicines.m_SimpleDiseasies, MedicineType::Pill),
      "Pill is among the floor's unlocked and simple medicines from the start");
  // Only the first recipe is held to this; later ones may name medicines that are not there at the
  // start.
  for (const MedicineRequirement& line : office.m_Recep->m_PacientTreatmentRecept.front().m_Medicine) {
    require(medicines.IsMedicine(line.m_MedicineType), "the office's first recipe can be made from the start");
  }
}

// Each entry pairs a builder with the fixture keys that it and its helpers read, so a key added to
// a builder belongs in its list too.
void RegisterOffice(Catalog& catalog) {
  catalog.prefabs["office"] = {{"waiting_chairs", "medicine_chairs", "couch", "entrance", "interval", "recipes"},
                               BuildOffice};
  catalog.prefabs["waiting_chair"] = {{"model"}, BuildWaitingChair};
  catalog.prefabs["medicine_chair"] = {{}, BuildMedicineChair};
  catalog.prefabs["office_couch"] = {{}, BuildCouch};
  catalog.rules.push_back([](Floor& floor) {
    for (const Fixture& fixture : floor.Fixtures()) {
      if (auto* office = fixture.root.GetInChildren<DoctorDiagnozeManager>()) CheckOffice(floor, fixture, *office);
    }
  });
}

}  // namespace

// Constructed during static initialisation, which hands the function over. Being const at
// namespace scope, it is local to this file, so the same name in another prefab file does not
// clash.
const CatalogFamily kFamily("office", RegisterOffice);

}  // namespace bedside
