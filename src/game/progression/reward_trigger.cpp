/*
 * Sorts what the doctor touches by tag into cash bag, siren or boost, and opens or closes the
 * matching offer. Bags and sirens open on entry and close on exit. For boosts the configuration
 * decides: 1 gives a panel in the world that follows entry and exit, while 0 gives a screen panel,
 * opened on entry if the boost is new or as soon as he stands still.
 */
#include "game/progression/reward_trigger.h"

#include "game/economy/cash_bag.h"
#include "game/economy/siren.h"
#include "game/foundation/game_config.h"
#include "game/progression/boost_manager.h"
#include "game/progression/boost_spot.h"

namespace bedside {
namespace {

Reward* BagOf(const Collider& other) { return TaggedAs<Reward>(other, Reward::kTag); }

SpetcialUpgradeObject* BoostOf(const Collider& other) {
  return TaggedAs<SpetcialUpgradeObject>(other, SpetcialUpgradeObject::kTag);
}

SirenaObject* SirenOf(const Collider& other) { return TaggedAs<SirenaObject>(other, SirenaObject::kTag); }

SpetcialUpgradesManager& Boosts() { return *SpetcialUpgradesManager::Instance(); }

bool BoostsUseWorldPanel() { return Config().SpetcialOfferWorldPanelActivate == 1; }

}  // namespace

void OpenVideoReward::OnTriggerEnter(Collider& other) {
  if (Reward* bag = BagOf(other)) bag->ActivateRewardButton();
  if (SirenaObject* siren = SirenOf(other)) siren->ActivateWorldPanel();
  if (SpetcialUpgradeObject* spot = BoostOf(other)) {
    const SpetcialUpgradeType type = spot->ReturnSpetcialUpgradeType();
    if (BoostsUseWorldPanel()) {
      Boosts().ActivateSpetcialWorldPanel(type, *spot, *spot->m_WorldPanelPosition);
    } else if (!Boosts().IsSpetcialUpgradeFirstTimeShow(type)) {
      // Only a boost that is new to the player stops him as he runs over it.
      Boosts().ActivateSpetcialUiPanel(type, *spot);
    }
  }
}

void OpenVideoReward::OnTriggerStay(Collider& other) {
  SpetcialUpgradeObject* spot = BoostOf(other);
  // With a value other than 0 or 1, a new boost still opens on entry but standing still opens
  // nothing.
  if (spot && Config().SpetcialOfferWorldPanelActivate == 0 && IsStandingStill()) {
    Boosts().ActivateSpetcialUiPanel(spot->ReturnSpetcialUpgradeType(), *spot);
  }
}

void OpenVideoReward::OnTriggerExit(Collider& other) {
  if (Reward* bag = BagOf(other)) bag->DisableRewardButton();
  if (SirenaObject* siren = SirenOf(other)) siren->DiActivateWorldPanel();
  // Only the world panel is closed by walking away; the screen panel is left as it is.
  if (BoostOf(other) && BoostsUseWorldPanel()) Boosts().DiActivateSpetcialWorldPanel();
}

}  // namespace bedside
