/*
 * Keeps one bag value that climbs with the prices on offer. A price arrives through
 * m_UpdateBagCost, BagFor turns it into a bag, and a larger result is kept, saved and shown on the
 * registered labels. Paying the bag reads the value and leaves it unchanged.
 */
#include "game/economy/reward_manager.h"

#include "game/audio/sounds.h"
#include "game/economy/cash_bag.h"
#include "game/economy/grant.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/helper.h"

namespace bedside {
namespace {

constexpr int kMostBagCoins = 300;

int UnlockCount() { return GameManager::Instance()->m_HowMuchObjectUnlocked; }

int Multiplied(int cost) { return SaturatedMoney(Config().VideoBagRewardCostMultiplaier * static_cast<float>(cost)); }

}  // namespace

void RewardManager::OnCreate() {
  SingletonBase::OnCreate();
  RaiseToMinimum();
  if (Config().ActivateLowerVideoBadCost != 0) GetFloorLowerProcent();
}

void RewardManager::OnEnable() {
  Listen(m_UpdateBagCost, &RewardManager::UpdateRewardBagCost);
  Listen(RewardLabel::m_ActivateRewardBag, &RewardManager::ActivateBagReward);
  Listen(RewardLabel::m_AddToList, &RewardManager::AddToList);
}

void RewardManager::RestoreState(const SaveState& state) {
  state.Read("RewardCount", m_MoneyReward);
  // A saved bag can lie below the configured minimum, so the floor is applied again after reading.
  RaiseToMinimum();
}

void RewardManager::RaiseToMinimum() { m_MoneyReward = std::max(m_MoneyReward, Config().VideoBagMinimumCost); }

void RewardManager::GetFloorLowerProcent() {
  // The configuration holds the share that is kept: 80 for this floor makes m_LowerProcent 20.
  const auto kept = ReadConfigList<std::map<int, int>>(&GameConfig::LowerVideoBagCostProcent);
  if (kept.contains(m_FloorNumber)) m_LowerProcent = 100 - kept.at(m_FloorNumber);
}

void RewardManager::UpdateRewardBagCost(int cost) {
  if (m_MoneyReward < cost) {
    // BagFor can return less than the present bag, through the cap or the lowering; the maximum
    // keeps the bag from shrinking.
    m_MoneyReward = std::max(m_MoneyReward, BagFor(cost));
    SaveOne(*this);
  }
  UpdateLabels();
}

void RewardManager::AddToList(RewardLabel& rewardLabel) {
  m_RewardLabelList.emplace_back(&rewardLabel);
  UpdateLabels();
}

void RewardManager::UpdateLabels() {
  for (RewardLabel* label : m_RewardLabelList) {
    if (label) label->SetText(m_MoneyReward);
  }
}

// The cap takes priority over the lowering: once it applies, the full price is multiplied and cut
// at the maximum.
int RewardManager::BagFor(int cost) const {
  const GameConfig& config = Config();
  const bool capped = config.VideoBagMaximumCost >= 1 && UnlockCount() >= config.VideoBagMaximumCostActivationIndex;
  if (capped) return std::min(config.VideoBagMaximumCost, Multiplied(cost));
  return Multiplied(config.ActivateLowerVideoBadCost == 1 ? Lowered(cost) : cost);
}

// With 47 unlocks, a start of 0 and a length of 94, progress is 50. If m_LowerProcent is 20, a
// price of 1230 loses 123, and the remaining 1107 is rounded up to 1125.
int RewardManager::Lowered(int cost) const {
  const float progress =
      static_cast<float>(std::max(0, UnlockCount() - m_ObjectUnlockMin)) / static_cast<float>(m_ObjectUnlockMax) * 100;
  const int reduction =
      SaturatedMoney(progress * static_cast<float>(m_LowerProcent) / 100 * static_cast<float>(cost) / 100);
  const int lowered = SaturatedMoney(static_cast<double>(cost) - reduction);
  return SaturatedMoney(lowered / 100 * 100.0 + RoundCostEnd(lowered % 100));
}

// 1 to 25 gives 25, 26 gives 50, and 76 gives 100, which carries into the next hundred; 0 stays 0.
int RewardManager::RoundCostEnd(int costEnd) {
  constexpr int kQuarter = 25;
  if (costEnd == 0 || costEnd > 100) return 0;
  return std::max((costEnd + kQuarter - 1) / kQuarter, 1) * kQuarter;
}

void RewardManager::ActivateBagReward(const Object& position, bool tickedUsed) {
  if (tickedUsed) Wallet().RemoveTicket(1);
  GrantCash(m_MoneyReward, {.from = &position, .maxCoins = kMostBagCoins});
  The::Sounds->moneySpawn.Play();
}

}  // namespace bedside
