/*
 * Runs the loop of a reward bag: show it with its label, let it be claimed, hide it, and bring it
 * back after a configured delay. Reward holds the shown and unlocked state and drives the
 * animation and the label, while RewardLabel picks the button and passes a claim back to its
 * Reward. Where the configuration hands the offer to the HUD button, RewardActivation returns at
 * once and the cycle never starts.
 */
#include "game/economy/cash_bag.h"

#include "engine/ui/text.h"
#include "game/currency/wallet.h"
#include "game/foundation/ad_placements.h"
#include "game/foundation/game_config.h"
#include "game/hud/label_manager.h"

namespace bedside {
namespace {

bool HudButtonReplacesBags() { return Config().ActivateUIRewardButton == 1; }

}  // namespace

void RewardAnimation::AnimationReward() {
  constexpr float kStartScale = 0.5f, kGrowSeconds = 0.5f;
  // The bob loops forever and may have been stopped anywhere on its way, so the old tweens go and
  // the position is reset first. With the defaults it then swings between 0 and 0.25 in 0.9
  // seconds each way.
  Stop();
  object().SetLocalPosition(Vec3(0));
  object().SetLocalScale(kStartScale);
  tween::Scale(object(), 1, kGrowSeconds).SetEase(Ease::OutBack);
  tween::LocalMove(object(), m_MovePosition, m_MoveTime).SetEase(m_MoveEase).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void RewardLabel::ActivateButton() {
  if (m_ActiveButton) return;
  m_WatchAdButton->SetActive(false);
  m_TicketButton->SetActive(false);
  // The choice is made once per showing: a ticket earned later changes nothing until DisableButton
  // has cleared m_ActiveButton.
  m_ActiveButton = Wallet().ReturnTicket() >= 1 ? m_TicketButton : m_WatchAdButton;
  tween::PopIn(*m_ActiveButton);
}

void RewardLabel::DisableButton() {
  if (Object* button = std::exchange(m_ActiveButton, nullptr)) tween::PopOut(*button);
}

void RewardLabel::SetText(int sum) { m_Text->text = "+" + std::to_string(sum); }

void RewardLabel::GiveRewardBagWatchAD() {
  if (m_ActiveButton) ad_.Show(*this, AdPlacements::AD_REWARDED_CASH_BAG, [this] { Claim(false); });
}

void RewardLabel::GiveRewardBagUseTicked() {
  if (m_ActiveButton && Wallet().Owned(ParticleType::TICKETS) >= 1) Claim(true);
}

void RewardLabel::Claim(bool ticketUsed) {
  // Both ways of paying meet here. The wallet is not touched; listeners learn from the flag how
  // the claim was paid.
  ad_.Withdraw();
  m_Reward->DiActivateReward();
  DisableButton();
  m_ActivateRewardBag(object(), ticketUsed);
}

void Reward::OnCreate() {
  m_Label = LabelManager::Instance()->ReturnLabel(m_LabelEnum);
  m_Label->object().SetActive(false);
  m_RewardLabel = m_Label->object().Get<RewardLabel>();
  m_RewardLabel->SetReward(*this);
  if (HudButtonReplacesBags()) object().SetActive(false);
  RewardActivation();
}

void Reward::UnlockObject() {
  // The exchange lets only the first unlock through, so a repeated one cannot bring back a bag
  // that is waiting out its delay.
  if (!std::exchange(m_IsUnlocked, true)) RewardActivation();
}

void Reward::RewardActivation() {
  if (HudButtonReplacesBags()) return;
  object().SetActive(true);
  if (!IsCreated()) return;  // The floor is still opening; OnCreate comes back here.
  m_RewardAnimation->AnimationReward();
  m_IsSpawned = true;
  m_Label->LabelActivation(*m_LabelPosition);
}

void Reward::DiActivateReward() {
  m_RewardAnimation->Stop();
  m_Label->DisableLabel();
  object().SetActive(false);
  m_IsSpawned = false;
  ActivateReward();
}

void Reward::ActivateReward() {
  After(static_cast<float>(Config().VideoBagRewardShowTime), [this] { RewardActivation(); });
}

}  // namespace bedside
