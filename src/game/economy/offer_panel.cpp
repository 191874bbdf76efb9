/*
 * Runs an offer from pricing to payment: opening stores the price in shown_, accepting grants
 * exactly that, and OnTaken then lets the particular offer clean up.
 */
#include "game/economy/offer_panel.h"

#include "game/economy/grant.h"
#include "game/economy/reward_manager.h"
#include "game/foundation/helper.h"
#include "game/hud/text_timer.h"

namespace bedside {

void OfferButton::Show() {
  // Only a change from hidden to shown pops the button in, so repeated calls do not replay it.
  if (!std::exchange(shown_, true)) tween::PopIn(object());
}

void OfferButton::ShowFor(int seconds) {
  Show();
  timer->InitTimer(seconds);
}

void OfferButton::Hide() {
  if (std::exchange(shown_, false)) tween::PopOut(object());
}

int OfferPanel::Bags(int count) {
  // Multiplied as double, so a large reward cannot overflow int. A reward of 130 and 5 bags make
  // 650, rounded to 1000.
  return RoundOffer(SaturatedMoney(static_cast<double>(RewardManager::Instance()->ReturnMoneyReward()) * count));
}

void OfferPanel::ActivatePanel() {
  constexpr float kButtonDelay = 0.2f, kButtonSeconds = 0.4f;
  // Opening by hand cancels an opening that still waits.
  waiting_.Stop();
  shown_ = Price();
  const auto show = [](ui::Text* text, int count) {
    if (text) text->text = "+" + std::to_string(count);
  };
  show(m_MoneyCountText, shown_.money);
  show(m_TicketCountText, shown_.tickets);
  show(m_GemCountText, shown_.gems);
  panel.Open();
  tween::PopIn(*acceptButton, kButtonSeconds).SetDelay(kButtonDelay);
}

Routine OfferPanel::OpenWhenFree(float delay) {
  co_await RealSeconds(delay);
  while (!IsScreenFree()) co_await NextFrame();
  ActivatePanel();
}

void OfferPanel::Accept() {
  if (!panel.IsOpen()) return;
  // Closed before anything is granted, so a second press finds no open panel to pay from.
  DiActivatePanel();
  if (shown_.money > 0) Grant(ParticleType::CASH, shown_.money);
  if (shown_.tickets > 0) Grant(ParticleType::TICKETS, shown_.tickets);
  if (shown_.gems > 0) Grant(ParticleType::GEMS, shown_.gems);
  OnTaken();
}

}  // namespace bedside
