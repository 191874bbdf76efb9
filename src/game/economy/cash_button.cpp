/*
 * Offers cash for an ad in turns: RewardButtonUI waits, has RewardCashButton show itself with the
 * current sum, waits again and hides it. A paid reward raises m_RestartButtonActivation, which
 * starts the cycle over from its first wait.
 */
#include "game/economy/cash_button.h"

#include "engine/ui/text.h"
#include "game/economy/grant.h"
#include "game/economy/reward_manager.h"
#include "game/foundation/ad_placements.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"

namespace bedside {

void RewardCashButton::ButtonActivation(int sum) {
  constexpr float kSwell = 1.1f, kSwellSeconds = 0.6f;
  // A second activation while the button shows is dropped, so the sum on display stays the one
  // that will be paid.
  if (std::exchange(m_Activated, true)) return;
  m_Sum = sum;
  m_MoneyText->text = "+" + std::to_string(sum);
  tween::PopIn(object()).OnComplete([this] {
    tween::Scale(object(), kSwell, kSwellSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
  });
}

void RewardCashButton::ButtonDisable() {
  if (std::exchange(m_Activated, false)) tween::PopOut(object());
}

void RewardCashButton::ActivateBagReward() {
  if (m_Activated) ad_.Show(*this, AdPlacements::AD_REWARDED_CASH_UI, [this] { GiveReward(); });
}

void RewardCashButton::GiveReward() {
  // Whether the button still shows is not asked here, so a reward that arrives after the turn has
  // run out is paid too.
  GrantCash(m_Sum);
  // The swell loops forever and has to be killed by hand.
  tween::Kill(object());
  object().SetActive(false);
  m_Activated = false;
  m_RestartButtonActivation();
}

void RewardButtonUI::OnEnable() {
  Listen(m_ButtonReward->m_RestartButtonActivation, &RewardButtonUI::StartActivateButtonReward);
  StartActivateButtonReward();
}

void RewardButtonUI::StartActivateButtonReward() {
  if (Config().ActivateUIRewardButton == 0) return;
  // Without this, the old routine would go on beside the new one and could hide a later offer too
  // early.
  StopAllRoutines();
  StartRoutine(OfferInTurns());
}

Routine RewardButtonUI::OfferInTurns() {
  constexpr int kOfferedFromUnlock = 12;
  while (true) {
    co_await Seconds(Config().UIRewardShowDelayTime);
    // A failed check costs a whole further wait, not a retry on the next frame. A counter of 11
    // fails, 12 passes.
    if (GameManager::Instance()->m_HowMuchObjectUnlocked < kOfferedFromUnlock || !RewardedAd::IsReady()) continue;
    m_ButtonReward->ButtonActivation(RewardManager::Instance()->ReturnMoneyReward());
    co_await Seconds(Config().UIRewardDisapearTime);
    m_ButtonReward->ButtonDisable();
  }
}

}  // namespace bedside
