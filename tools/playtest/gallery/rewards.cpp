/// The cash bag, the card draw, the level-up panel and the boosts, on the shortest and the tallest screen.
#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/touch.h"
#include "game/economy/card_draw.h"
#include "game/economy/upgrade_card.h"
#include "game/foundation/game_manager.h"
#include "game/hud/ad_warning.h"
#include "game/items/medicine_holder.h"
#include "game/player/player_controller.h"
#include "game/progression/boost_manager.h"
#include "game/progression/boost_spot.h"
#include "game/progression/level_up_panel.h"
#include "game/progression/player_level.h"
#include "game/progression/progression_manager.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

using enum SpetcialUpgradeType;

// Brings up the reward panels and boosts on a small furnished floor and photographs them. Each
// page begins with Start, which launches a returning player's game with the page's own config,
// then calls the manager that opens a panel, lets it settle and shoots. Click presses a button by
// name to carry a page on to its next state, and ShootBothShapes repeats a shot on a taller
// screen.
constexpr const char* kFloor = R"(
floor: 1
rooms:
  - {id: hall, area: [-9, -10, 9, 12], tiles: sky}
  - {id: ward, area: [-9, 12, 9, 18], tiles: mint, locked: true}
doorways:
  - {at: [0, 12], width: 2}
medicines: {unlocked: [Pill, Syrup]}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -1], facing: 140}
  - {id: bag, prefab: cash_bag, at: [-1.1, -1]}
  - {id: far_bag, prefab: cash_bag, at: [-2, 5]}
  - {id: spot_1, prefab: boost_spot, at: [1.7, 1], after: bag}
  - {id: spot_2, prefab: boost_spot, at: [2.5, -4], after: bag}
  - {id: spot_3, prefab: boost_spot, at: [-1.5, -5], after: bag}
  - {id: plant, prefab: prop, at: [6, 9], model: plant}
  - {id: sofa, prefab: prop, at: [6, 15], model: sofa}
levels:
  - entries: [{offer: bag}, {offer: far_bag}, {buy: plant, price: 30}]
    key: {opens: ward, door: [0, 12]}
  - entries: [{buy: sofa, price: 30}]
)";

// The config is a list of JSON members without braces, joined to the first member by a comma. An
// empty one adds no comma, which would leave the list ending in a stray one.
void Start(Studio& studio, const std::string& config = "") {
  // Without the starter pack, which would open over every page.
  LaunchReturning(57, R"("StarterPackFirstShow":0)" + (config.empty() ? "" : "," + config));
  RegisterFloor(ContentNode::Parse(kFloor));
  studio.Run(5);
  GameManager::Instance()->DisableTutorial();
}

// The first size is kept and put back, so later shots of the page are unaffected. Each resize is
// followed by 0.1 seconds for the layout to catch up.
void ShootBothShapes(Studio& studio, const std::string& name) {
  const Vec2 size = Screen::Size();
  studio.Shoot(name);
  App().Resize({412, 961});
  studio.Run(0.1f);
  studio.Shoot(name + "_tall");
  App().Resize(size);
  studio.Run(0.1f);
}

// Presses the first reachable button of that name and stops there, so buttons sharing a name get
// one press between them. With no match nothing is pressed, but the second still passes and the
// page goes on.
void Click(Studio& studio, const std::string& name) {
  for (const auto& [button, pixel] : ui::ReachableButtons()) {
    if (button->object().name != name) continue;
    button->Click();
    break;
  }
  studio.Run(1);
}

const GalleryPage kCashBag("cash_bag", [](Studio& studio) {
  Start(studio, R"("ActivateUIRewardButton":2,"UIRewardShowDelayTime":2)");
  // The XP is handed out right before the shot so that its display is caught along with the bag.
  Find<PlayerXpUiSpawner>()->GiveXp(PlayerController::Instance()->object());
  studio.Run(0.55f);
  ShootBothShapes(studio, "cash_bag");
});

const GalleryPage kCardDraw("card_draw", [](Studio& studio) {
  Start(studio);
  GambleController::Instance()->ActivateGamblePopUp();
  // An ad announced meanwhile keeps under the draw's dimmer.
  GameManager::Instance()->m_AdWarning->ActivateAdWarning();
  studio.Run(2.6f);
  studio.Shoot("card_draw");
  Click(studio, "Card");
  ShootBothShapes(studio, "card_draw_picked");
});

const GalleryPage kLevelUp("level_up", [](Studio& studio) {
  Start(studio);
  GameProgressionManager::m_ActivateLevelUpPanel(0, true);
  studio.Run(1.1f);
  // Catches the panel 1.1 seconds after it opens, still on its way in; the shots after the next
  // wait begin at 5.1 seconds.
  studio.Shoot("level_up_entrance");
  studio.Run(4);
  ShootBothShapes(studio, "level_up");
  // Closes the first panel before the next is opened, so that the two do not overlap.
  Click(studio, "Collect");
  GameProgressionManager::m_ActivateLevelUpPanel(1, false);
  studio.Run(5);
  studio.Shoot("level_up_last");
});

const GalleryPage kBoosts("boosts", [](Studio& studio) {
  Start(studio, R"("ActivateAllOffers":1,"ActivateUIRewardButton":1)");
  SpetcialUpgradesManager& boosts = *SpetcialUpgradesManager::Instance();
  SpetcialUpgradeObject& spot = *boosts.m_SpetcialUpgradeObjects.front();
  boosts.ActivateSpetcialWorldPanel(RollerSkates, spot, *spot.m_WorldPanelPosition);
  studio.Run(1);
  studio.Shoot("boost_bubble");
  Click(studio, "Collect");

  boosts.ActivateAppleOfferPanels(Magnet);
  studio.Run(2);
  studio.Shoot("boost_for_an_ad");
  // Set after the shot of the ad offer and before the click, so that both Watch and the scooter
  // panel below run with reward videos off.
  GameManager::Instance()->m_IsRewardVideoDisable = true;
  Click(studio, "Watch");
  boosts.ActivateSpetcialUiPanel(Scooter, spot);
  studio.Run(2);
  ShootBothShapes(studio, "boost_free");
  // Click itself lets a second pass, so the countdowns are shot without a further wait.
  Click(studio, "Collect");
  studio.Shoot("boost_countdowns");
});

/// The doctor on each ride, close up: standing and running.
const GalleryPage kRides("rides", [](Studio& studio) {
  Start(studio, R"("ActivateUIRewardButton":1)");
  PlayerController& doctor = *PlayerController::Instance();
  // A third of the angle makes the doctor about three times as large without moving the camera.
  Camera::Main()->field_of_view /= 3;
  SpetcialUpgrades::Instance()->ActivateSpetcialUpgrade(Magnet);
  for (const auto& [type, name] : {std::pair{RollerSkates, "ride_skates"}, {Scooter, "ride_scooter"}}) {
    SpetcialUpgrades::Instance()->ActivateSpetcialUpgrade(type);
    doctor.object().SetRotation(Yaw(140));
    studio.Run(1);
    studio.Shoot(name);
    doctor.object().SetRotation(Yaw(65));
    doctor.m_Animator->SetFloat("Run", 1);
    // The animator is advanced by hand because a run of the studio would let the game set "Run"
    // back for a doctor who is standing still.
    doctor.m_Animator->Advance(0.3f);
    studio.Shoot(std::string(name) + "_running");
    // Added after the skates' shots, so the doctor rides the skates empty-handed and the scooter
    // with a syrup.
    doctor.m_MedicineHolder->AddMedicine(*MedicinePooler::Instance()->PopInAt(MedicineType::Syrup, doctor.object()));
  }
});

}  // namespace
}  // namespace bedside
