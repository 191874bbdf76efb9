/*
 * Builds the countdown card, hidden at first, and gives the AdWarning component pointers to its
 * parts, its two sizes and a way to spawn coins.
 */
#include "world/screens/ad_warning_screen.h"

#include "game/currency/currency_flight.h"
#include "game/hud/ad_warning.h"

namespace bedside {

AdWarning& AddAdWarningScreen() {
  // The bonus size is 48 taller to make room for the counter, which starts 88 down and is 36 high:
  // it ends at 124, beyond the plain card's 98.
  constexpr Vec2 kPlainSize{216, 98}, kBonusSize{216, 146};
  // Under the panels, whose dimmers cover it, and under the task's label, clear of its entrance.
  ui::Canvas& screen = ui::AddScreen("Ad warning", ui::order::kPanel - 1);
  ui::Image& card = ui::AddCard(screen, ui::Top({0, 198}, kPlainSize));
  card.blocks_touches = false;  // Play goes on meanwhile.
  card.SetActive(false);
  ui::AddIcon(card, ui::TopLeft({18, 12}, {42, 42}), ui::Sprite::Emoji("☕"));

  auto& warning = screen.object().Add<AdWarning>();
  warning.m_BackgroundSprite = &card;
  warning.m_WhitoutBonus = kPlainSize;
  warning.m_WhitBonus = kBonusSize;
  warning.m_InterstitialTimerText = &ui::AddText(card, ui::TopRight({16, 13}, {136, 42}), "", ui::kHeading.Sized(32));
  warning.m_ProgressBar = ui::AddBar(card, ui::AcrossTop(58, 20, 20), ui::kSun).fill;
  const ui::Counter bonus = ui::AddCounter(card, ui::Top({4, 88}, {136, 36}), ui::kCashIcon);
  warning.m_BonusObject = &bonus.plate->object();
  warning.m_BonusTextSum = bonus.text;
  // Looks the spawner up at each call, so it need not exist when the screen is built.
  warning.spawnCoin = [](float delay) { CashUISpawner::Instance()->SpawnCurrency(nullptr, -1, true, delay); };
  return warning;
}

}  // namespace bedside
