#include "world/prefabs/child_rooms.h"

#include <algorithm>

#include "engine/core/content_path.h"
#include "game/patients/activity_spot.h"
#include "game/patients/child_pool.h"
#include "game/patients/patient.h"
#include "game/rooms/child_diagnosis.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/patients.h"

namespace bedside {

namespace {

using Kind = ActivitiesObjectEnum;

/// A child stands about two thirds of a grown-up's height.
constexpr float kChildScale = 0.62f;
/// The parent's chair at the diagnosis spot, and the child's stool beside it.
constexpr Vec2 kParentSeat{-0.8f, 0};
constexpr Vec2 kChildSeat{0.8f, 0};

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

void BuildChildDiagnosisRoom(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  auto& room = root.AddChild("Manager").Add<ChildDiagnozeManager>();
  room.m_AiChildCharacterSpawner = &ChildPool(floor);
  room.m_ClientSpawnTime = fixture["interval"].Or(room.m_ClientSpawnTime);
  for (const MedicineType kind : ReadMedicineTypes(fixture["diseases"])) room.m_DeseasesTypes.push_back({kind});

  Object& parentSeat = root.AddChild("Parent's seat", Vec3(kParentSeat.x, 0, kParentSeat.y));
  AddSeat(floor, fixture, parentSeat, "chair", Kind::DiagnozeDoctorChair);
  Object& childSeat = root.AddChild("Child's seat", Vec3(kChildSeat.x, 0, kChildSeat.y));
  AddSeat(floor, fixture, childSeat, "chair", Kind::DiagnozeDoctorChair);

  if (fixture["entrance"]) {
    Object& entrance = floor.AddSpot(fixture, root, "Entrance", {0, 0}, Floor::kSouth);
    entrance.SetPosition(ReadPlace(fixture["entrance"]));
    room.m_ClientSpawnPosition = room.m_ClientLeavePosition = &entrance;
  }
  floor.Later([&floor, &fixture, &room] {
    room.m_WaitingPositions = floor.LinkAll<AiPatientActivitie>(fixture["waiting_chairs"]);
  });
}

void CheckChildDiagnosisRoom(Floor& floor, const Fixture& fixture, const ChildDiagnozeManager& room) {
  const auto require = [&](bool holds, const char* rule) { floor.Require(holds, fixture.node, rule); };
  const size_t chairs = room.m_WaitingPositions.size();
  require(chairs >= 2 && chairs % 2 == 0, "a family room's waiting chairs come in pairs, two at least");
  require(!room.m_DeseasesTypes.empty(), "a child diagnosis room needs at least one disease");
  require(fixture["entrance"] || std::ranges::count(floor.Fixtures(), "elevator", &Fixture::prefab),
          "a child diagnosis room without an entrance of its own takes its families from the elevator");
}

}  // namespace

void RegisterChildRooms(Catalog& catalog) {
  catalog.prefabs["child_diagnosis_room"] = {{"waiting_chairs", "diseases", "entrance", "interval"},
                                             BuildChildDiagnosisRoom};
  catalog.rules.push_back([](Floor& floor) {
    for (const Fixture& fixture : floor.Fixtures()) {
      if (auto* room = fixture.root.GetInChildren<ChildDiagnozeManager>())
        CheckChildDiagnosisRoom(floor, fixture, *room);
    }
  });
}

}  // namespace bedside
