/*
 * Shows a countdown button for each running boost and passes the player's choices on to
 * SpetcialUpgradesManager. The manager calls ActivateButton when a boost starts or resumes, and
 * DisableSpetcialUpgrade goes back to it to switch the boost off.
 */
#include "game/progression/boost_buttons.h"

#include "game/foundation/game_config.h"
#include "game/hud/text_timer.h"
#include "game/progression/boost_manager.h"

namespace bedside {
namespace {

bool IsMovement(SpetcialUpgradeType type) {
  return SpetcialUpgrades::Instance()->ReturnSpetcialUpgrade(type).IsMovement();
}

}  // namespace

void SpetcialUpgradeButtons::OnCreate() {
  for (Object* button : m_AppleofferButtons) button->SetActive(Config().ActivateAllOffers == 1);
}

void SpetcialUpgradeButtons::ActivateButton(int seconds, SpetcialUpgradeType type) {
  // This hides the button of the given type too when it is a movement boost, so it has to come
  // before the button pops in.
  if (IsMovement(type)) DiActivateOtherMovementTimers();
  tween::PopIn(*EntryOf(type).m_TimerButton);
  EntryOf(type).m_UiTextTimer->InitTimer(seconds);
}

void SpetcialUpgradeButtons::DiActivateOtherMovementTimers() {
  for (const SpetcialUpgradeButtonList& entry : m_SpetcialUpgradeButton) {
    if (IsMovement(entry.m_SpetcialUpgradeType)) entry.m_TimerButton->SetActive(false);
  }
}

void SpetcialUpgradeButtons::DisableSpetcialUpgrade(SpetcialUpgradeType type) {
  SpetcialUpgradesManager::Instance()->DisableSpetcialUpgrade(type);
  EntryOf(type).m_TimerButton->SetActive(false);
}

void SpetcialUpgradeButtons::ActivateOfferPanel(SpetcialUpgradeType type) {
  SpetcialUpgradesManager::Instance()->ActivateAppleOfferPanels(type);
}

const SpetcialUpgradeButtons::SpetcialUpgradeButtonList& SpetcialUpgradeButtons::EntryOf(
    SpetcialUpgradeType type) const {
  // The result is dereferenced without a look at the end of the list, so every type passed in
  // needs an entry there.
  return *std::ranges::find(m_SpetcialUpgradeButton, type, &SpetcialUpgradeButtonList::m_SpetcialUpgradeType);
}

}  // namespace bedside
