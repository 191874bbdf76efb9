/// The child floor's ultrasound room.
/// `ultrasound_room`: its waiting chairs, its couch and scanner, and the medicine chairs that it sends patients to.
#include "game/rooms/ultrasound.h"

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"
#include "world/prefabs/room_arrivals.h"

namespace bedside {

namespace {

// The couch runs along Z with the head at -Z; patients get on from -X, and the doctor scans from +X, beside the
// scanner at the head.
constexpr Vec2 kCouchSize{1.1f, 2.1f};
constexpr Vec2 kDoctorsPlace{1.4f, -0.3f};
constexpr Vec2 kScanner{1.05f, -1.05f};
constexpr Vec2 kPad{1.2f, 1.2f};
constexpr float kFacingCouch = 270;

void BuildUltrasoundRoom(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  auto& room = root.Add<UltraSoundRoomManager>();
  ReadArrivals(floor, fixture, room);

  Object& couch = root.AddChild("Couch");
  couch.Add<Model>("ultrasound_couch");
  Floor::Block(couch, kCouchSize);
  Object& scanner = root.AddChild("Scanner", OnMap(kScanner), 270);
  scanner.Add<Model>("ultrasound_scanner");
  Floor::Block(scanner, {0.5f, 0.5f});

  Object& place = floor.AddSpot(fixture, root, "Station", kDoctorsPlace, kFacingCouch);
  auto& station = place.Add<UltraSoundDiagnoze>();
  station.m_PatientActivitie = &AddBedSpot(floor, fixture, couch, ActivitiesObjectEnum::UltraSoundActivitie);
  station.m_TherapyRoomManager = &room;
  station.m_UltraSoundAnimator = &scanner.Add<Animator>("ultrasound_scanner");
  station.m_LabelEnum = LabelKind("DiagnozeRoomLabel");
  station.m_DiagnozeType = DiagnozeType::DoctorDiagnoze;
  station.m_RugPlane = &AddPad(root, kDoctorsPlace, kPad, "ultrasound_probe");
  station.m_Collider = &AddStationTrigger(station.object(), *station.m_RugPlane);
  station.m_Collider->SetEnabled(false);
  station.m_DiagnozeRug = station.m_RugPlane->object().Parent();
  station.m_DiagnozeRug->SetActive(false);
  station.m_AiMovingPosition = &station.object();
  station.m_LabelPosition = station.m_LabelAIPosition = &root.AddChild("Label", {0, 2.5f, 0});
  station.m_NeedBedLabelPosition = &root.AddChild("Need label", {0, 2.5f, 0.6f});
  station.m_Recept = &AddRecipes(floor, fixture, "ultrasound");
  station.m_MaxServiceTime = fixture["service"].Or(station.m_MaxServiceTime);
  station.m_ClientPay = &AddMoneyPile(floor, fixture, root, {-1.3f, 2});

  floor.Later([&floor, &fixture, &room, &station] {
    room.m_WaitingPositions = floor.LinkAll<AiPatientActivitie>(fixture["waiting_chairs"]);
    station.m_WaitingMedicinePositions = floor.LinkAll<AiPatientActivitie>(fixture["medicine_chairs"]);
    // Its patients pay for their medicine into the room's pile.
    for (Treatment* chair : floor.LinkAll<Treatment>(fixture["medicine_chairs"])) {
      if (!chair->m_CostumerTips) chair->m_CostumerTips = station.m_ClientPay;
    }
  });
}

void RegisterUltrasound(Catalog& catalog) {
  // The therapy rooms' rule holds it too: its manager is one of theirs.
  catalog.prefabs["ultrasound_room"] = {
      {"waiting_chairs", "medicine_chairs", "diseases", "entrance", "interval", "recipes", "service"},
      BuildUltrasoundRoom};
}

}  // namespace

const CatalogFamily kFamily("ultrasound", RegisterUltrasound);

}  // namespace bedside
