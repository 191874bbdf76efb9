/// The cash bag: the one number from which rewards are priced. It follows the cost of what is on sale.
#pragma once

#include "engine/core/singleton.h"
#include "game/saving/saveable.h"

namespace bedside {

class RewardLabel;

class RewardManager : public SingletonBase<RewardManager>, public ISaveable {
 public:
  /// The progression has put a price on its next entry, which the bag follows.
  static inline Event<int> m_UpdateBagCost;

  int m_FloorNumber = 1;
  // The stretch of the unlock counter over which the bag falls behind the prices, if the configuration lowers it.
  int m_ObjectUnlockMin = 0;
  int m_ObjectUnlockMax = 94;  ///< Its length; positive.

  int ReturnMoneyReward() const { return m_MoneyReward; }
  /// `cost` is the price of an object that has just been offered.
  void UpdateRewardBagCost(int cost);
  /// Pays the bag, with coins that start at `position`.
  void ActivateBagReward(const Object& position, bool tickedUsed);
  /// The label shows the bag from now on.
  void AddToList(RewardLabel& rewardLabel);
  /// Rounds a price's last two digits up to a quarter of a hundred.
  static int RoundCostEnd(int costEnd);

  SaveState CaptureState() const override { return {{"RewardCount", m_MoneyReward}}; }
  void RestoreState(const SaveState& state) override;

  void OnCreate() override;
  void OnEnable() override;

 private:
  void GetFloorLowerProcent();
  int Lowered(int cost) const;
  int BagFor(int cost) const;
  void RaiseToMinimum();
  void UpdateLabels();

  std::vector<Ref<RewardLabel>> m_RewardLabelList;
  int m_MoneyReward = 0;
  int m_LowerProcent = 0;
};

}  // namespace bedside
