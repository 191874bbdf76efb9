/*
 * Runs the draw of upgrade cards, from waiting for the level-up panel to closing the block.
 * Opening clears what the last draw left, fills the cards, stops the player and lets title, cards
 * and hint appear in turn. A pick offers the remaining cards for an ad and brings up the close
 * button, and closing gives movement back. drawSettled is called once per draw, at the first pick,
 * or at once if there are too few upgrades to show.
 */
#include "game/economy/card_draw.h"

#include "engine/ui/widget.h"
#include "game/audio/sounds.h"
#include "game/economy/upgrade_card.h"
#include "game/foundation/ad_placements.h"
#include "game/foundation/game_config.h"
#include "game/player/player_controller.h"

namespace bedside {
namespace {

constexpr float BG_GOAL_TRANSPARENCY = 0.9f;
constexpr float kCardInterval = 0.1f;

}  // namespace

Routine GambleController::OpenWhenFree() {
  while (levelUpPanel->IsActive()) co_await NextFrame();
  Open();
}

void GambleController::Open() {
  const UpgradeController::Cards upgradeData = UpgradeController::Instance()->GetRandomUpgrades();
  // A single missing upgrade cancels the whole draw. This comes before the player is stopped, so
  // there is nothing to undo.
  if (std::ranges::count(upgradeData, nullptr) > 0) return drawSettled();

  m_UpgradeIndex = 0;
  PutCardsAway();
  for (size_t i = 0; i < UPGRADES_COUNT; ++i) upgradeItems[i]->Init(*upgradeData[i], m_LevelFloor);

  PlayerController::Instance()->DisableMovement();
  The::Sounds->starLevelUp.Play();
  gambleBlock->SetActive(true);
  backgroundGroup->alpha = 0;
  tween::Fade(*backgroundGroup, BG_GOAL_TRANSPARENCY, showAnimDuration);
  tween::PopIn(*upgradeTitle, showAnimDuration).OnComplete([this] { ShowCards(); });
}

void GambleController::ShowCards() {
  for (size_t i = 0; i < UPGRADES_COUNT; ++i) {
    // Cards start a tenth of a second apart, at 0, 0.1, 0.2 and so on, and overlap if
    // showUpgradeDuration is longer than that.
    tween::PopIn(upgradeItems[i]->object(), showUpgradeDuration).SetDelay(kCardInterval * static_cast<float>(i));
  }
  hintDelay_ = After(UPGRADES_COUNT * showUpgradeDuration, [this] { tween::PopIn(*buttonDescription); });
}

// Serves both opening and closing. The two timers have to be killed along with the tweens, or a
// hint or close button could still pop up after the parts were hidden.
void GambleController::PutCardsAway() {
  ad_.Withdraw();
  hintDelay_.Kill();
  closeButtonDelay_.Kill();
  tween::Kill(*backgroundGroup);
  for (Object* part : {buttonDescription, closeButton, spinAdButton, spinLastButton}) part->SetActive(false);
  for (UpgradeCard* card : upgradeItems) {
    card->UnselectCard();
    tween::Kill(card->object());
    card->object().SetActive(false);
  }
}

std::vector<UpgradeCard*> GambleController::CardsLeft() const {
  std::vector<UpgradeCard*> left;
  std::ranges::remove_copy_if(upgradeItems, std::back_inserter(left), &UpgradeCard::IsCardCollected);
  return left;
}

void GambleController::IncreaseUpgradeLevel(UpgradeCard& upgradeCard) {
  constexpr int kPicksWhenSeparate = 2;
  hintDelay_.Kill();
  buttonDescription->SetActive(false);
  // Only the first pick settles the draw; later ones, paid for by ads, must not report it again.
  if (++m_UpgradeIndex == 1) drawSettled();

  // With separate upgrades on, the second pick is the last: the count is then 2, and the cards
  // left lose their ad buttons instead of gaining them.
  const bool noMore = Config().SeparateWorkersAndPlayerUpgrades == 1 && m_UpgradeIndex >= kPicksWhenSeparate;
  float turn = 0;
  for (UpgradeCard* card : CardsLeft()) {
    noMore ? card->DisableAdButton() : card->EnableAdButton(turn, kCardInterval * turn);
    // Cards are locked after each pick, until an ad's callback unlocks them.
    card->CanPlayerSelectCard(false);
    ++turn;
  }
  ShowCloseButtonAfter(0.25f);
  UpgradeController::Instance()->IncreaseUpgradeLevel(upgradeCard.GetUpgradeLabel(), true);
}

void GambleController::ShowCloseButtonAfter(float seconds) {
  // A timer from an earlier pick may still be running, and only the latest should bring the button
  // up.
  closeButtonDelay_.Kill();
  closeButtonDelay_ = After(seconds, [this] { tween::PopIn(*closeButton).SetEase(Ease::OutQuad); });
}

void GambleController::OnCloseButton() {
  PutCardsAway();
  gambleBlock->SetActive(false);
  PlayerController::Instance()->EnableMovement();
}

void GambleController::OnSpinAdButton() {
  if (CardsLeft().empty()) return;
  ad_.Show(*this, AdPlacements::AD_REWARDED_UPGRADE_GAMBLE, [this] {
    tween::PopOut(*spinAdButton);
    tween::PopIn(*buttonDescription);
    // Hidden only in the ad's callback, when there is a card to choose; the pick that follows
    // brings it back.
    closeButton->SetActive(false);
    for (UpgradeCard* card : CardsLeft()) card->CanPlayerSelectCard(true);
  });
}

void GambleController::OnLastUpgradeButton() {
  // The close button stays, or an ad that fails would leave no way out.
  spinLastButton->SetActive(false);
  ad_.Show(*this, AdPlacements::AD_REWARDED_UPGRADE_GAMBLE_LAST, [this] {
    // Gathered when the callback runs and not when the button is pressed, so it reflects the cards
    // as they are then. The first one left, in the order of upgradeItems, is taken without a
    // choice.
    const std::vector<UpgradeCard*> left = CardsLeft();
    if (left.empty()) return;
    left.front()->CanPlayerSelectCard(true);
    left.front()->SetCardCollected();
  });
}

}  // namespace bedside
