/// The x-ray room: the machine with its table, pad and screen; its chairs are fixtures of their own.
#include "game/rooms/xray.h"

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/treatment.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"

namespace bedside {

namespace {

using Kind = ActivitiesObjectEnum;

// The table runs along Z with its head at -Z; patients get on from -X, and the doctor works from +X.
constexpr Vec2 kTableSize{1.1f, 2.2f};
// The pad is centred here and 1.2 wide, so it runs from 0.85 to 2.05 along X. The table ends at
// 0.55, which leaves a gap of 0.3 between them.
constexpr Vec2 kDoctorsPlace{1.45f, 0.35f};
constexpr Vec2 kPad{1.2f, 1.2f};
// The doctor stands at +X, so he faces the table by looking towards -X.
constexpr float kFacingTable = 270;
constexpr Vec3 kSkeletonAt{0, 0.66f, 0.05f};

// The device must already have its model, because the picture follows that model's "screen" bone.
void WireSkeleton(Object& device, Animator& animator, AiPatientActivitie& spot) {
  auto& relay = device.Add<XrayDeviceAnimationEvents>();
  relay.m_AiPatientActivitie = &spot;
  relay.m_Skeleton = &device.AddChild("Skeleton", kSkeletonAt);
  relay.m_Skeleton->Add<Model>("xray_skeleton");
  // The two parts are hidden in different ways: the skeleton is inactive, while the picture stays
  // active and is shrunk to nothing.
  relay.m_Skeleton->SetActive(false);
  relay.m_EnterRoom = &device.AddChild("Picture");
  relay.m_EnterRoom->Add<Model>("xray_picture").FollowBone(device.Get<Model>(), "screen");
  relay.m_EnterRoom->SetLocalScale(0);
  // The relay is captured by reference. It sits on the same device as the animator that raises
  // these events.
  animator.On("EnableSkeleton", [&relay] { relay.EnableSkeleton(); });
  animator.On("DisableSkeleton", [&relay] { relay.DisableSkeleton(); });
}

// Runs after the room is built, since the chairs are separate fixtures. The medicine chairs are
// linked twice, once as spots and once as treatments, so each must carry both components.
void LinkChairs(Floor& floor, const Fixture& fixture, XrayDiagnozeManager& xray, ClientPayMoney& pile) {
  xray.m_WaitingPositions = floor.LinkAll<AiPatientActivitie>(fixture["waiting_chairs"]);
  xray.m_WaitingMedicinePositions = floor.LinkAll<AiPatientActivitie>(fixture["medicine_chairs"]);
  xray.m_PacientTreamentList = floor.LinkAll<Treatment>(fixture["medicine_chairs"]);
  // Tips from the medicine chairs land on the room's own pile.
  for (Treatment* treatment : xray.m_PacientTreamentList) treatment->m_CostumerTips = &pile;
}

void BuildXrayRoom(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  Object& device = root.AddChild("X-ray");
  // The model goes on before WireSkeleton, which reads it.
  device.Add<Model>("xray_machine");
  auto& animator = device.Add<Animator>("xray_machine");
  Floor::Block(device, kTableSize);
  AiPatientActivitie& spot = AddBedSpot(floor, fixture, device, Kind::XrayDiagnoze);
  WireSkeleton(device, animator, spot);
  ClientPayMoney& pile = AddMoneyPile(floor, fixture, root, {-1.2f, 2.1f});

  // One object serves as the place to stand, the owner of the manager and its trigger, and the
  // target for moving staff.
  Object& station = floor.AddSpot(fixture, root, "Station", kDoctorsPlace, kFacingTable);
  auto& xray = station.Add<XrayDiagnozeManager>();
  xray.m_LabelEnum = LabelKind("XrayDiagnozeLabel");
  xray.m_DiagnozeType = DiagnozeType::XrayDiagnoze;
  // Must be set before the next two lines, which reach the trigger and the rug through it.
  xray.m_RugPlane = &AddPad(root, kDoctorsPlace, kPad, "xray_film");
  xray.m_Collider = &AddStationTrigger(station, *xray.m_RugPlane);
  xray.m_DiagnozeRug = xray.m_RugPlane->object().Parent();
  xray.m_AiMovingPosition = &station;
  xray.m_PacientDiagnozeZone = &spot;
  xray.m_XrayAnimator = &animator;
  xray.m_XrayHandPainOverride = FindOverrides("patient_sling");
  xray.m_XrayLegPainOverride = FindOverrides("patient_limp");
  xray.m_LabelPosition = &root.AddChild("Label", {0, 2.5f, 0});
  xray.m_LabelAIPosition = &root.AddChild("Staff's label", {0, 2.2f, 0});
  xray.m_Recep = &AddRecipes(floor, fixture, "xray");
  // Without the key `interval` the manager keeps its own default.
  xray.m_ClientSpawnTime = fixture["interval"].Or(xray.m_ClientSpawnTime);
  for (const MedicineType kind : ReadMedicineTypes(fixture["diseases"])) xray.m_DeseasesTypes.push_back({kind});
  // One object is both the way in and the way out. Without the key both pointers are left alone,
  // and the room then counts on an elevator, as CheckXrayRoom demands.
  if (fixture["entrance"]) {
    Object& entrance = floor.AddSpot(fixture, root, "Entrance", {0, 0}, Floor::kSouth);
    // Replaces the place given by AddSpot, so `entrance` is read as a place on the floor and not
    // as an offset from the room.
    entrance.SetPosition(ReadPlace(fixture["entrance"]));
    xray.m_ClientSpawnPosition = xray.m_ClientLeavePosition = &entrance;
  }
  // Everything is captured by reference, so the fixture, the manager and the pile must outlast the
  // wait.
  floor.Later([&floor, &fixture, &xray, &pile] { LinkChairs(floor, fixture, xray, pile); });
}

// Makes sense only once LinkChairs has run, as the lists of chairs are empty until then.
void CheckXrayRoom(Floor& floor, const Fixture& fixture, const XrayDiagnozeManager& xray) {
  const auto require = [&](bool holds, const char* rule) { floor.Require(holds, fixture.node, rule); };
  require(!xray.m_WaitingPositions.empty(), "an x-ray room needs a waiting chair");
  require(!xray.m_WaitingMedicinePositions.empty(), "an x-ray room needs a medicine chair");
  require(!xray.m_DeseasesTypes.empty(), "an x-ray room needs at least one disease");
  // Holds for an empty list too, which is why a missing medicine chair has a rule of its own
  // above.
  require(std::ranges::all_of(xray.m_WaitingMedicinePositions, PatientGoesOnTo,
                              &AiPatientActivitie::m_InteractiveObjectName),
          "an x-rayed patient does not walk on to a spot of this kind");
  require(fixture["entrance"] || std::ranges::count(floor.Fixtures(), "elevator", &Fixture::prefab),
          "an x-ray room without an entrance of its own takes its patients from the elevator");
  require(std::ranges::all_of(xray.m_PacientTreamentList, [](const Treatment* chair) { return chair->m_CostumerTips; }),
          "an x-ray room's medicine chairs pay onto its pile");

  // A second animator on the same graph, so the test leaves the room's own animator untouched.
  // Advancing by 0 lets the graph react to StartWorking without any time passing; the clip it
  // lands in must contain the event, or the skeleton would never be shown.
  Animator probe(&xray.m_XrayAnimator->graph());
  probe.SetBool("StartWorking", true);
  probe.Advance(0);
  const bool shows = probe.CurrentClip().EventTime("EnableSkeleton").has_value();
  require(shows, "the x-ray's working clip must raise EnableSkeleton");
}

void RegisterXray(Catalog& catalog) {
  catalog.prefabs["xray_room"] = {{"waiting_chairs", "medicine_chairs", "diseases", "entrance", "interval", "recipes"},
                                  BuildXrayRoom};
  // Rooms are found by their manager and not by the prefab's name. It sits on the station, below
  // the root, hence the search in the children.
  catalog.rules.push_back([](Floor& floor) {
    for (const Fixture& fixture : floor.Fixtures()) {
      if (auto* xray = fixture.root.GetInChildren<XrayDiagnozeManager>()) CheckXrayRoom(floor, fixture, *xray);
    }
  });
}

}  // namespace

// Its constructor runs at start-up and passes on RegisterXray, so no call is needed here.
const CatalogFamily kFamily("xray", RegisterXray);

}  // namespace bedside
