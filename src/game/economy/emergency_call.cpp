/*
 * Runs the event as a state machine stepped by OnFrame. WAIT_TO_START prepares fresh milestones
 * and moves to DEFAULT, which idles until StartEvent; START lasts until the time is out and no
 * reward waits; END holds the cool-down and leads back to WAIT_TO_START. Healed patients raise one
 * shared count, from which every claim is judged. Nothing moves until the unlock counter is high
 * enough and the time is known.
 */
#include "game/economy/emergency_call.h"

#include "game/economy/grant.h"
#include "game/economy/reward_manager.h"
#include "game/economy/rush_hour.h"
#include "game/economy/time_window.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/helper.h"
#include "game/foundation/server_time.h"
#include "game/rooms/treatment.h"

namespace bedside {
namespace {

constexpr int kBucketWidth = 25, kLastBucket = 75;

SirenaManager& Siren() { return *SirenaManager::Instance(); }

template <class T>
bool IsComplete(const std::vector<T>& list) {
  return std::ssize(list) >= EmergencyCallEventManager::kMilestones;
}

template <class T>
bool IsComplete(const std::map<int, std::vector<T>>& table) {
  for (int bucket = 0; bucket <= kLastBucket; bucket += kBucketWidth) {
    // Every bucket must exist with a value for each milestone, because SetUpMilestones looks them
    // up with no fallback. One missing bucket discards the whole configured table.
    if (!table.contains(bucket) || !IsComplete(table.at(bucket))) return false;
  }
  return true;
}

/// A configured table with gaps gives way to the built-in one.
template <class T>
void Load(T& table, ConfigList list) {
  table = ReadConfigList<T>(list);
  if (!IsComplete(table)) table = FromJsonText<T>(list(BuiltInConfig()));
}

}  // namespace

void EmergencyCallEventManager::OnEnable() {
  Listen(Treatment::OnPatientHealed, &EmergencyCallEventManager::PatientHealed);
}

// The tables come first, since setting up milestones reads them. A restored list is kept when it
// has the right length, so claims made before a restart still count; an empty or odd-sized one is
// rebuilt.
void EmergencyCallEventManager::OnFirstFrame() {
  LoadTables();
  // The popup can be opened before the first event is due.
  if (std::ssize(m_MilestoneData) != kMilestones) SetUpMilestones();
  if (Config().ActivateAllOffers == 1) m_EventButtonActivate(true, false);
}

void EmergencyCallEventManager::LoadTables() {
  Load(m_MinimumCashSums, &GameConfig::EmergencyCallEventCashMinimumMilestoneSums);
  Load(m_Milestones, EmergencyCallMilestoneList(m_FloorNumber));
  Load(m_MilestonesCashBagMultiplaiers, EmergencyCallMultiplierList(m_FloorNumber));
  Load(m_MilestonesCashBagMaximum, EmergencyCallMaxCashList(m_FloorNumber));
}

void EmergencyCallEventManager::SetUpMilestones() {
  // In doubles, which hold any count from a spoilt save.
  const double unlocked = GameManager::Instance()->m_HowMuchObjectUnlocked;
  const double percent =
      (unlocked - m_MinProgression) / (static_cast<double>(m_MaxProgression) - m_MinProgression) * 100;
  // Rounds progress down to a multiple of 25. With bounds 30 and 130, a counter of 72 gives 42 per
  // cent, 42 / 25 = 1 and so bucket 25. Exactly 100 would give a bucket that does not exist, hence
  // the cap at 75. Zero and negative progress take bucket 0.
  const int bucket = percent > 0 && percent <= 100
                         ? std::min(static_cast<int>(percent) / kBucketWidth * kBucketWidth, kLastBucket)
                         : 0;
  // The bag's value is frozen here and saved, so the rewards do not shift while the event runs.
  m_Cashbagcost = RewardManager::Instance()->ReturnMoneyReward();
  m_MilestoneData.clear();
  for (int i = 0; i < kMilestones; ++i) {
    m_MilestoneData.push_back({m_Milestones.at(bucket)[i], m_MilestonesCashBagMultiplaiers.at(bucket)[i]});
  }
}

void EmergencyCallEventManager::OnFrame() {
  if (GameManager::Instance()->m_HowMuchObjectUnlocked < m_ActivateEventFromLvl || !IsTimeKnown()) return;
  // Done once, before the first state step, so that a restored event is put back on screen before
  // Run can judge it.
  if (!std::exchange(resumed_, true)) Resume();
  switch (m_EventState) {
    case EventState::WAIT_TO_START: return Prepare();
    case EventState::START: return Run();
    case EventState::END:
      if (GetEventDelayLeftTime() == 0) m_EventState = EventState::WAIT_TO_START;
      return;
    case EventState::DEFAULT: return;
  }
}

void EmergencyCallEventManager::Resume() {
  // An event with neither time nor rewards left is not shown again; Run closes it in the same
  // frame.
  if (m_EventState == EventState::START && (GetEventDurationLeftTime() > 0 || CanCollectReward())) ShowRunning();
}

void EmergencyCallEventManager::ShowRunning() {
  m_EventButtonState(EmergencyButtonState::DEFAULT);
  m_EventButtonActivate(true, true);
  Siren().ActivateRugPlane(true);
  if (Siren().IsBought()) Siren().ActivateStafBuff();
}

void EmergencyCallEventManager::Prepare() {
  m_EventButtonState(EmergencyButtonState::START);
  m_EventButtonActivate(true, false);
  m_EventStartTime = 0;
  m_PeopleHealedCount = 0;
  Siren().ActivateRugPlane(false);
  SetUpMilestones();
  SaveOne(*this);  // Still as pending, so that a restart sets it up afresh.
  m_EventState = EventState::DEFAULT;
  // Raised last, so that listeners find the new milestones and the state DEFAULT.
  m_UpdateEventPanel();
}

void EmergencyCallEventManager::Run() {
  m_EventButtonState(CanCollectReward() ? EmergencyButtonState::COLLECTMONEY : EmergencyButtonState::DEFAULT);
  if (GetEventDurationLeftTime() > 0 || CanCollectReward()) return;
  // If the cool-down has also passed while the player was away, END is skipped. Say the start is
  // 10000, the duration 1800 and the delay 3600: the limit is 15400, so at 12000 EndEvent begins a
  // cool-down from that moment, while at 16000 a new event is prepared at once.
  const int64_t cooledDown = m_EventStartTime + GetEventDuration() + Config().EmergencyCallEventDelayTime;
  if (m_EventStartTime < 1 || ServerTime::Get() < cooledDown) return EndEvent();
  m_EventState = EventState::WAIT_TO_START;
}

void EmergencyCallEventManager::StartEvent() {
  if (!IsTimeKnown()) return;
  m_FirstEvent = false;
  m_EventEndedTime = 0;
  m_EventStartTime = ServerTime::Get();
  m_EventState = EventState::START;
  ShowRunning();
  SaveOne(*this);
}

void EmergencyCallEventManager::EndEvent() {
  if (!IsTimeKnown()) return;
  m_EventButtonState(EmergencyButtonState::DEFAULT);
  m_EventStartTime = 0;
  m_PeopleHealedCount = 0;
  m_EventEndedTime = ServerTime::Get();
  m_CloseUpdatePanel();
  m_EventState = EventState::END;
  // The count is already 0, so clearing the flags does not make a milestone above 0 claimable
  // again.
  for (MilestoneData& milestone : m_MilestoneData) milestone.m_IsCashTaked = false;
  Siren().DiActivateStafBuff();
  Siren().WatchAddBuffDiActivation();
  Siren().ActivateRugPlane(false);
  SaveOne(*this);
  m_EventButtonActivate(false, false);
}

bool EmergencyCallEventManager::IsEventEnded() const { return m_EventStartTime <= 0 || !IsTimeKnown(); }

void EmergencyCallEventManager::PatientHealed() {
  // Only the start time and a known clock matter here, so patients healed after the time is out
  // still count while a reward waits.
  if (IsEventEnded()) return;
  ++m_PeopleHealedCount;
  m_UpdateEventPanel();
  SaveOne(*this);
}

int EmergencyCallEventManager::GetMilestoneCashCount(int id) const {
  // The minimum raises the sum first and the maximum is applied last, so the maximum wins. A
  // multiplier of 2.5 on a bag of 1000 gives 2500; a minimum of 3000 lifts it to 3000, and a
  // maximum of 2800 brings it to 2800.
  const float cash = m_MilestoneData.at(id).m_MilestoneCashBagMultiplaier * static_cast<float>(m_Cashbagcost);
  const float raised = std::max(cash, static_cast<float>(m_MinimumCashSums[id]));
  return SaturatedMoney(std::min(raised, m_MilestonesCashBagMaximum[id]));
}

bool EmergencyCallEventManager::CanCollectReward() const {
  for (int i = 0; i < kMilestones; ++i) {
    if (CanTakeCash(i)) return true;
  }
  return false;
}

void EmergencyCallEventManager::GiveCash(int id, const Object& widget) {
  if (!CanTakeCash(id)) return;
  // Marked before paying, because GiveMoneyReward saves and that save must already hold the claim.
  m_MilestoneData[id].m_IsCashTaked = true;
  GiveMoneyReward(GetMilestoneCashCount(id), widget);
  m_UpdateEventPanel();
}

int EmergencyCallEventManager::GetAllMilestoneCashCount() {
  // Summed as a double, since several sums near the int limit would overflow before they could be
  // clamped.
  double sum = 0;
  for (int i = 0; i < kMilestones; ++i) {
    if (!CanTakeCash(i)) continue;
    m_MilestoneData[i].m_IsCashTaked = true;
    sum += GetMilestoneCashCount(i);
  }
  return SaturatedMoney(sum);
}

void EmergencyCallEventManager::GiveMoneyReward(int rewardCount, const Object& widget) {
  GrantCash(rewardCount, {.fromWidget = &widget});
  SaveOne(*this);
}

int EmergencyCallEventManager::GetEventDuration() { return Config().EmergencyCallEventDuration; }

int EmergencyCallEventManager::GetEventDurationLeftTime() const {
  return SecondsLeft(m_EventStartTime, GetEventDuration());
}

int EmergencyCallEventManager::GetEventDelayLeftTime() const {
  return SecondsLeft(m_EventEndedTime, Config().EmergencyCallEventDelayTime);
}

SaveState EmergencyCallEventManager::CaptureState() const {
  return {
      {"milestone_Data", ToJsonText(m_MilestoneData)},
      {"event_start_time", m_EventStartTime},
      {"people_healed_count", m_PeopleHealedCount},
      {"cash_bag_cost", m_Cashbagcost},
      {"first_event", m_FirstEvent},
      {"event_ended_time", m_EventEndedTime},
      {"event_state", static_cast<int>(m_EventState)},
  };
}

void EmergencyCallEventManager::RestoreState(const SaveState& state) {
  state.Read("event_start_time", m_EventStartTime);
  state.Read("people_healed_count", m_PeopleHealedCount);
  state.Read("cash_bag_cost", m_Cashbagcost);
  state.Read("first_event", m_FirstEvent);
  state.Read("event_ended_time", m_EventEndedTime);
  if (int number; state.Read("event_state", number)) {
    const auto stored = static_cast<EventState>(number);
    // DEFAULT and unknown numbers become WAIT_TO_START, so that Prepare runs again and the button
    // and panel are set up for this session.
    m_EventState = stored == EventState::START || stored == EventState::END ? stored : EventState::WAIT_TO_START;
  }
  if (std::string text; state.Read("milestone_Data", text)) {
    try {
      m_MilestoneData = FromJsonText<std::vector<MilestoneData>>(text);
    } catch (const JsonError&) {
      m_MilestoneData.clear();  // They are set up anew.
    }
  }
}

}  // namespace bedside
