/// The money that each floor earns by itself, during play and while the game is closed: one record for all floors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/per_app.h"
#include "game/foundation/floor_contracts.h"
#include "game/saving/saveable.h"

namespace bedside {

class ClientPayMoney;

/// Floors are indexed from 0.
class OfflineManager : public Component, public ISaveable, public IOfflineEarnings {
 public:
  static constexpr int kNotEarning = -1;
  /// The saved moment from which the last absence counted, as the last restore read it.
  static inline AppStatic<int64_t> m_LastQuitTime;
  /// The progression of the floor being played has reached a level, by its index.
  static inline Event<int> m_UpdateLevel;

  struct MoneyAdd {
    int m_MoneyEveryMin = 0;
    float m_MoneyOfflineEveryMin = 0;
    int m_MaxMoney = 1;
  };

  struct OfflineMoney {
    bool m_SelectFloor = false;  ///< The floor that is being played.
    int m_ProgressionLevel = kNotEarning;
    int m_Money = 0;
    float m_RewardMultiplaier = 1;
    int m_OneMoneyValue = 1;
    std::vector<MoneyAdd> m_MoneyLimits;  ///< By the number of finished levels.
    std::string m_ProgressionRecord;      ///< The key of the floor's own record of its levels.
    std::string m_ProgressionComponent;   ///< The part of that record that holds them.

    bool IsEarning() const { return m_ProgressionLevel != kNotEarning; }
    const MoneyAdd& Rates() const { return m_MoneyLimits[m_ProgressionLevel]; }
    void SetLevel(int level);
    void Earn(double amount);
  };

  std::vector<OfflineMoney> m_OfflineMoney;
  std::vector<ClientPayMoney*> costumerTips;   ///< The piles on which this floor's money waits.
  Object* m_UnlockableItem = nullptr;  ///< The floor's entry after whose unlocking it earns.
  Event<> m_ShowCanCollectMoneyButton;         ///< Some floor's money has changed.

  /// Adds what the absence earned, as soon as the time is known, and lays this floor's money out as bills.
  void ActivateOfflineManager() override { StartRoutine(SettleAbsence()); }
  /// Levels are only ever finished, so a lower one is a record lost, not progress.
  void UpdateLevel(int level);
  /// Any bill that is picked up counts against this floor's store.
  void RemoveMoney(int money);
  void RewardCollectFloorMoney(int index);

  int ReturnRewardCost(int index) const;
  int ReturnCost(int index) const { return m_OfflineMoney.at(index).m_Money; }
  float ReturnProcentCollectedMoney(int index) const;
  int ReturnLevel(int index) const { return m_OfflineMoney.at(std::max(index, 0)).m_ProgressionLevel; }
  /// The floor below is finished; for the first floor, that floor itself.
  bool IsUnlocked(int index) const;

  /// Also stamps the moment from which the next absence counts.
  void Save();
  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  void OnEnable() override;
  /// Once every record is restored: a floor that its own record shows finished is so here too.
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Save(); }

 private:
  bool IsSwitchedOn();
  Routine SettleAbsence();
  Routine LayOutBills(int count, int value);

  int64_t m_QuitTime = 0;
  float m_Time = 0;
  bool m_IsActivate = false;
  bool absenceSettled_ = false;
  bool billsTaken_ = false;  ///< Since the last save.
};

}  // namespace bedside
