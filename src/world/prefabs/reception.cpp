/// The reception's desk with its queue, the lobby's seats and the receptionist.
#include "game/rooms/reception.h"

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/rooms/money_pile.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"

namespace bedside {

namespace {

// The post and the pad share this place, on the far side of the desk from the queue, which stands
// at positive Z.
constexpr Vec2 kBehindDesk{0, -1.25f};
// The count includes the place right at the desk.
constexpr int kQueueLength = 3;

void BuildReception(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kPad{1.8f, 1.3f};
  constexpr float kQueuePitch = 1;
  Object& root = fixture.root;
  AddFurniture(root, "reception_desk", {2.7f, 0.9f});
  Object& post = floor.AddSpot(fixture, root, "Post", kBehindDesk);
  auto& desk = post.Add<ReceptionDeskManager>();
  // Two triggers of one size lie on the same place: this one is tagged as the desk and belongs to
  // the post, the one below is tagged as a rug and belongs to the pad.
  desk.m_Collider = &AddTrigger(post, tags::kReceptionDesk, kPad);
  RugPlane& pad = AddPad(root, kBehindDesk, kPad);
  AddTrigger(pad.object(), tags::kRug, kPad);
  desk.m_Rug = pad.object().Parent();
  desk.m_LabelPosition = &root.AddChild("Label", {-1.2f, 2, -0.4f});
  desk.m_ClientPayMoney = &AddMoneyPile(floor, fixture, root, {2.1f, -0.7f});
  desk.m_ClientPayMoney->m_MoneySpawnPosition = &root.AddChild("Counter", {0, 0.85f, 0.2f});
  desk.m_ClientSpawnTime = fixture["interval"].Or(desk.m_ClientSpawnTime);
  desk.m_ClientSpawnPosition = &floor.AddSpot(fixture, root, "Entrance", {0, 0}, 180);
  // The spot is made at the desk and then moved to the place that the fixture names, while its
  // facing of 180 comes from the line above.
  desk.m_ClientSpawnPosition->SetPosition(ReadPlace(fixture["entrance"]));

  // The queue runs off to the side, so that it hides neither the desk nor itself from the camera.
  desk.m_WaitingPositions = {&floor.AddSpot(fixture, root, "Queue", {0, 1.05f}, 180)};
  // Counting starts at 1 because the front place is already in the list. A queue of 3 adds places
  // at X -1 and -2, both turned by 90 to face the front. A queue of 1 or less still keeps the
  // front place.
  for (int place = 1; place < fixture["queue"].Or(kQueueLength); ++place) {
    const Vec2 at{-kQueuePitch * static_cast<float>(place), 1.45f};
    desk.m_WaitingPositions.push_back(&floor.AddSpot(fixture, root, "Queue", at, 90));
  }
}

void BuildReceptionist(Floor& floor, Fixture& fixture) {
  fixture.root.SetActive(false);
  fixture.root.Add<Model>("receptionist");
  fixture.root.Add<Animator>("worker");
  auto& clerk = fixture.root.Add<Receptionist>();
  clerk.m_ClientServiceWaitTime = fixture["seconds"].Or(clerk.m_ClientServiceWaitTime);
  floor.Later([&floor, &fixture, &clerk] {
    clerk.m_ReceptionDesk = &floor.Link<ReceptionDeskManager>(fixture["desk"]);
    // The link gives the desk's manager, which sits on the post, so the clerk is placed behind the
    // desk and not in its middle. This waits until later because the desk may be built after the
    // clerk.
    fixture.root.PlaceAt(clerk.m_ReceptionDesk->object());
  });
}

void BuildLobbySeat(Floor& floor, Fixture& fixture) {
  AiPatientActivitie& spot =
      AddSeat(floor, fixture, fixture.root, "chair_coral", ActivitiesObjectEnum::Waiting_At_Patient_Room_Chair);
  // A seat's kind is not among those that CheckSpots names as possible extras, so this type passes
  // there through IsLobbySeat.
  spot.m_EnvironmentType = AiPatientActivitie::EnvironmentType::AdditionalActivities;
  spot.object().Add<LobbySeat>().m_Spot = &spot;
}

void RegisterReception(Catalog& catalog) {
  catalog.prefabs["reception"] = {{"entrance", "interval", "queue"}, BuildReception};
  catalog.prefabs["receptionist"] = {{"desk", "seconds"}, BuildReceptionist};
  catalog.prefabs["lobby_seat"] = {{}, BuildLobbySeat};
  catalog.rules.push_back([](Floor& floor) {
    // A floor without a desk passes, with or without seats. The complaint points at the floor's
    // file, since no single fixture is at fault.
    floor.Require(floor.All<ReceptionDeskManager>().empty() || !floor.All<LobbySeat>().empty(), floor.File(),
                  "a reception needs a lobby seat");
  });
}

}  // namespace

// Its constructor receives the register function during start-up, so the prefabs above are offered
// without this source being called by name.
const CatalogFamily kFamily("reception", RegisterReception);

}  // namespace bedside
