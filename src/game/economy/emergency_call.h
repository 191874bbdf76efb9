/// The emergency-call event: for half an hour, healed patients count towards three cash milestones. Saved by floor.
#pragma once

#include <map>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/data/json_record.h"
#include "game/saving/saveable.h"

namespace bedside {

/// Saved by number. START runs or waits for claims, END cools down, and DEFAULT is set up and waits for the player.
enum class EventState { START, END, WAIT_TO_START, DEFAULT };
/// The side button's look: at rest, asking to be started, or asking to be claimed.
enum class EmergencyButtonState { DEFAULT, START, COLLECTMONEY };

class EmergencyCallEventManager : public SingletonBase<EmergencyCallEventManager>, public ISaveable {
 public:
  static constexpr int kMilestones = 3;

  struct MilestoneData {
    int m_Milestone = 0;
    float m_MilestoneCashBagMultiplaier = 0;
    bool m_IsCashTaked = false;

    BEDSIDE_RECORD(m_Milestone, m_MilestoneCashBagMultiplaier, m_IsCashTaked)
  };

  int m_FloorNumber = 1;
  // Of the unlock counter: where events begin, and the stretch over which they grow harder.
  int m_ActivateEventFromLvl = 30;
  int m_MinProgression = 30, m_MaxProgression = 130;

  Event<> m_UpdateEventPanel, m_CloseUpdatePanel;
  Event<bool, bool> m_EventButtonActivate;  ///< Whether it shows, and whether it counts down.
  Event<EmergencyButtonState> m_EventButtonState;

  // Neither does anything while the time is unknown.
  void StartEvent();
  void EndEvent();
  void PatientHealed();
  /// An event whose time is out has not ended while its rewards wait.
  bool IsEventEnded() const;

  // Coins fly from `widget`.
  void GiveCash(int id, const Object& widget);
  void GiveAllCollectedCash(const Object& widget) { GiveMoneyReward(GetAllMilestoneCashCount(), widget); }

  EventState GetEventState() const { return m_EventState; }
  int GetPatientHealedCount() const { return m_PeopleHealedCount; }
  int GetMilestone(int id) const { return m_MilestoneData.at(id).m_Milestone; }
  int GetMaxPatientHealed() const { return GetMilestone(kMilestones - 1); }
  bool IsReachedMilestone(int id) const { return m_PeopleHealedCount >= GetMilestone(id); }
  bool IsCashTaked(int id) const { return m_MilestoneData.at(id).m_IsCashTaked; }
  bool CanTakeCash(int id) const { return IsReachedMilestone(id) && !IsCashTaked(id); }
  int GetMilestoneCashCount(int id) const;
  bool CanCollectReward() const;
  bool IsAllRewardCollected() const { return !CanCollectReward(); }
  static int GetEventDuration();
  int GetEventDurationLeftTime() const;
  int GetEventDelayLeftTime() const;

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void LoadTables();
  void SetUpMilestones();
  void Resume();
  void ShowRunning();
  void Prepare();
  void Run();
  /// Also marks them claimed.
  int GetAllMilestoneCashCount();
  void GiveMoneyReward(int rewardCount, const Object& widget);

  // By progress in per cent: 0, 25, 50 and 75.
  std::map<int, std::vector<int>> m_Milestones;
  std::map<int, std::vector<float>> m_MilestonesCashBagMultiplaiers;
  std::vector<float> m_MilestonesCashBagMaximum;
  std::vector<int> m_MinimumCashSums;

  std::vector<MilestoneData> m_MilestoneData;
  int64_t m_EventEndedTime = 0;
  int64_t m_EventStartTime = 0;  ///< 0 when none runs.
  int m_PeopleHealedCount = 0;
  int m_Cashbagcost = 0;  ///< As it was at the set-up.
  bool m_FirstEvent = true;
  EventState m_EventState = EventState::WAIT_TO_START;
  bool resumed_ = false;
};

}  // namespace bedside
