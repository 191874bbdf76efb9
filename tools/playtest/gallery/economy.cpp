/// The offers, the emergency call with rush hour, the elevator and the ad warning, on a small floor.
#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/navigation/nav_agent.h"
#include "game/economy/elevator.h"
#include "game/economy/elevator_panel.h"
#include "game/economy/emergency_call_panel.h"
#include "game/economy/offers.h"
#include "game/economy/rush_hour.h"
#include "game/economy/siren.h"
#include "game/foundation/game_manager.h"
#include "game/player/player_controller.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

// The starter pack fields end in a comma, so `config` must hold at least one field and must not
// end in a comma itself.
void Launch(Studio& studio, const std::string& config) {
  LaunchReturning(40, R"("StarterPackFirstShow":0,"StarterPackMoneyCount":1000,)" + config);
  const std::string floor = ReadFile(ContentPath("../tests/floors/economy.yaml")).value();
  RegisterFloor(ContentNode::Parse(floor));
  // The upper floors consist of nothing but their numbers, which is enough for them to be
  // registered beside the first.
  for (const char* upper : {"floor: 2", "floor: 3"}) RegisterFloor(ContentNode::Parse(upper));
  studio.Run(5);
}

// Gives panels and figures 1.5 seconds to come to rest before the picture; times between calls on
// these pages include that wait.
void Shoot(Studio& studio, const std::string& name) {
  studio.Run(1.5f);
  studio.Shoot(name);
}

void StandAt(const Component& place) {
  PlayerController& doctor = *PlayerController::Instance();
  // The agent is off while the doctor is moved by hand and comes back on at the new place, so it
  // does not carry on from the old one.
  doctor.m_NavMeshAgent->SetEnabled(false);
  doctor.object().SetPosition(place.object().Position());
  doctor.m_NavMeshAgent->SetEnabled(true);
}

// Opens one offer, takes its picture and closes it again, so that the next offer is not drawn over
// it. The panel must exist on the floor.
template <class Offer>
void ShootOffer(Studio& studio, const std::string& name) {
  Find<Offer>()->ActivatePanel();
  Shoot(studio, name);
  Find<Offer>()->DiActivatePanel();
}

const GalleryPage kOffers("offers", [](Studio& studio) {
  Launch(studio, R"("ActivateAllOffers":1,"ActivateAdBanners":1,"CashOfferMinMoneySum":1000)");
  Shoot(studio, "offer_buttons");
  ShootOffer<StartedPack>(studio, "offer_starter");
  ShootOffer<NoAdsPack>(studio, "offer_no_ads");
  ShootOffer<CashOfferPanel>(studio, "offer_cash");
  ShootOffer<WelcomeBackOffer>(studio, "offer_welcome_back");
  ShootOffer<NewFloorOffer>(studio, "offer_new_floor");
  // Comes last but one because the new size stays for whatever is drawn after it; the other offers
  // keep the usual shape.
  App().Resize({540, 1260});
  ShootOffer<RushHourOffer>(studio, "offer_rush_hour_tall");
});

// One running event seen at several points, so the steps build on each other and cannot be
// reordered.
const GalleryPage kEvent("event", [](Studio& studio) {
  Launch(studio, R"("ActivateAdBanners":1,"InterstitialBonusSum":250)");
  auto& event = *EmergencyCallEventManager::Instance();
  auto& popup = *Find<EmergencyCallPanel>();
  popup.ActivatePanel();
  Shoot(studio, "event_start");
  // The start panel is closed before the event begins, to keep it out of the siren picture.
  popup.DiActivatePanel();
  event.StartEvent();
  StandAt(*Find<SirenaObject>());
  Shoot(studio, "siren_offer");
  SirenaManager::Instance()->WatchAddBuffActivation();
  // Progress is made by reporting healed patients directly; this has to follow `StartEvent`, which
  // begins the event they count towards.
  for (int i = 0; i < 62; ++i) event.PatientHealed();
  event.GiveCash(0, popup.object());
  studio.Run(60);
  GameManager::Instance()->ShowInterstitial("gallery");
  Shoot(studio, "rush_hour_and_ad_warning");
  // Lets the ad warning pass before the event panel is opened for the last picture.
  studio.Run(10);
  popup.ActivatePanel();
  Shoot(studio, "event_running");
});

const GalleryPage kElevator("elevator", [](Studio& studio) {
  // Saved before the launch, so that the game finds it when it starts. `LaunchReturning` writes
  // under a different key and leaves this one as it is.
  Preferences::SetString("OfflineManager", R"({"OfflineManager":{"ProgressionLevel0":"5","ProgressionLevel1":"5",)"
                                           R"("MoneyCount1":"3200"}})");
  Launch(studio, R"("ActivateAdBanners":1)");
  StandAt(*Find<ElevatorTrigger>());
  Shoot(studio, "elevator_floors");
  // The doctor stays where he is, so the second picture shows the same elevator without its panel.
  Find<ElevatorPanel>()->HidePopup();
  Shoot(studio, "elevator_open");
});

}  // namespace
}  // namespace bedside
