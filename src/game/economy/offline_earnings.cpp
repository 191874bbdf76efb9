/*
 * Keeps a store of money for each floor, fills it by the minute during play and in one sum after
 * an absence, and empties it as bills are picked up or a floor's reward is collected. The absence
 * is paid once the server's time is known, and until then saving must not move the stamp from
 * which it counts. A floor's level picks its rates and its cap.
 */
#include "game/economy/offline_earnings.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/economy/grant.h"
#include "game/economy/reward_manager.h"
#include "game/economy/time_window.h"
#include "game/foundation/helper.h"
#include "game/foundation/server_time.h"
#include "game/foundation/unlock_contracts.h"
#include "game/player/collect_money.h"
#include "game/rooms/money_pile.h"
#include "game/saving/repairs.h"
#include "game/saving/saving_system.h"

namespace bedside {
namespace {

constexpr float kMinute = 60;

// The floor's index is part of its key in the save, so reordering m_OfflineMoney would hand floors
// each other's records.
std::string LevelKey(size_t floor) { return "ProgressionLevel" + std::to_string(floor); }
std::string MoneyKey(size_t floor) { return "MoneyCount" + std::to_string(floor); }

}  // namespace

void OfflineManager::OfflineMoney::SetLevel(int level) {
  // Keeps Rates() within its table whenever IsEarning() holds: with 5 rows, level 9 becomes 4. An
  // empty table leaves only kNotEarning.
  m_ProgressionLevel = std::clamp(level, kNotEarning, static_cast<int>(m_MoneyLimits.size()) - 1);
}

void OfflineManager::OfflineMoney::Earn(double amount) {
  // Needs an earning floor, since Rates() indexes by level. Fractions are dropped at each call,
  // and the store stops at the floor's cap.
  m_Money = std::min(SaturatedMoney(m_Money + std::trunc(amount)), Rates().m_MaxMoney);
}

void OfflineManager::OnEnable() {
  Listen(m_UpdateLevel, &OfflineManager::UpdateLevel);
  Listen(CollectMoney::m_OfflineManagerRemoveMoney, &OfflineManager::RemoveMoney);
  // Bills that reach the saved wallet must leave the saved store with it, or a kill would lay them out again.
  Listen(Wallet().m_Saved, [this] {
    if (billsTaken_) Save();
  });
}

bool OfflineManager::IsSwitchedOn() {
  // Once on, it stays on without asking again. With no item set, it stays off.
  if (m_IsActivate || !m_UnlockableItem) return m_IsActivate;
  IUnlock& item = *m_UnlockableItem->Get<IUnlock>();
  // An item that still reads as locked is told to restore its data, and is then asked a second
  // time.
  if (!item.IsUnlcokedArea()) item.ActivateRestoreData();
  return m_IsActivate = item.IsUnlcokedArea();
}

Routine OfflineManager::SettleAbsence() {
  // False while the wait below lasts, which is how Save knows that an absence is still owed. A
  // manager that is switched off owes nothing.
  absenceSettled_ = !IsSwitchedOn();
  if (absenceSettled_) co_return;
  co_await TimeKnown();
  absenceSettled_ = true;
  if (const int64_t away = ServerTime::Get() - m_QuitTime; m_QuitTime > 0 && away >= 1) {
    for (OfflineMoney& floor : m_OfflineMoney) {
      if (!floor.IsEarning()) continue;
      // 5400 seconds away are 90 minutes; at 2.5 a minute they earn 225, as far as the cap allows.
      floor.Earn(static_cast<float>(away) / kMinute * floor.Rates().m_MoneyOfflineEveryMin);
      // The whole store is laid out, not just what the absence added.
      if (floor.m_SelectFloor) StartRoutine(LayOutBills(floor.m_Money, floor.m_OneMoneyValue));
    }
  }
  m_ShowCanCollectMoneyButton();
}

Routine OfflineManager::LayOutBills(int count, int value) {
  constexpr int kFewest = 10, kMost = 49;
  constexpr double kRoundSeconds = 0.1;
  while (count > 0) {
    for (ClientPayMoney* pile : costumerTips) {
      if (!pile->object().IsActive()) continue;
      // The last draw is cut to what remains: 60 bills may go out as 30, 25 and 5. If no pile is
      // active, the count stands and the next round tries again.
      const int bills = std::min(Random::Range(kFewest, kMost + 1), count);
      count -= bills;
      pile->ClientPayAtStartGame(value, bills);
    }
    co_await Seconds(kRoundSeconds);
  }
}

void OfflineManager::OnFrame() {
  m_Time += Time::Delta();
  if (m_Time < kMinute) return;
  m_Time = 0;
  for (OfflineMoney& floor : m_OfflineMoney) {
    if (floor.IsEarning()) floor.Earn(floor.Rates().m_MoneyEveryMin);
  }
  m_ShowCanCollectMoneyButton();
}

void OfflineManager::UpdateLevel(int level) {
  if (!IsSwitchedOn()) return;
  for (OfflineMoney& floor : m_OfflineMoney) {
    if (floor.m_SelectFloor) floor.SetLevel(std::max(level, floor.m_ProgressionLevel));
  }
}

void OfflineManager::OnFirstFrame() {
  bool rebuilt = false;
  for (OfflineMoney& floor : m_OfflineMoney) {
    const int finished = static_cast<int>(floor.m_MoneyLimits.size()) - 1;
    // The played floor is left to UpdateLevel. The others are looked up only if they have a record
    // of their own and are not yet at their last level.
    if (floor.m_SelectFloor || floor.m_ProgressionRecord.empty() || floor.m_ProgressionLevel >= finished) continue;
    int level = 0;
    if (!SavingSystem::ReadState(floor.m_ProgressionRecord, floor.m_ProgressionComponent)
             .Read("Level", level) ||
        level < finished) {
      continue;
    }
    floor.SetLevel(finished);
    rebuilt = true;
  }
  if (!rebuilt) return;
  NoteRepair(
      "Which floors you have finished was lost from your saved game, and has been rebuilt from the floors "
      "themselves.");
  Save();
}

void OfflineManager::RemoveMoney(int money) {
  for (OfflineMoney& floor : m_OfflineMoney) {
    if (!floor.m_SelectFloor || floor.m_Money == 0) continue;
    // Bills picked up may exceed the store, which then stops at 0. The change is only marked here
    // and saved when the wallet is.
    floor.m_Money = std::max(floor.m_Money - money, 0);
    billsTaken_ = true;
  }
}

void OfflineManager::RewardCollectFloorMoney(int index) {
  constexpr int kMostCoins = 100;
  const int amount = ReturnRewardCost(index);
  // Emptied after the amount is read but before it is granted: the grant saves the wallet, and a
  // save of this record set off by that must not write the old store.
  m_OfflineMoney.at(index).m_Money = 0;
  GrantCash(amount, {.maxCoins = kMostCoins});
  Save();
  m_ShowCanCollectMoneyButton();
}

int OfflineManager::ReturnRewardCost(int index) const {
  const OfflineMoney& floor = m_OfflineMoney.at(index);
  // Even an empty store pays the usual reward: 400 at a multiplier of 2 make 800, so a reward of
  // 1000 wins.
  return std::max(RewardManager::Instance()->ReturnMoneyReward(),
                  SaturatedMoney(floor.m_RewardMultiplaier * static_cast<float>(floor.m_Money)));
}

float OfflineManager::ReturnProcentCollectedMoney(int index) const {
  const OfflineMoney& floor = m_OfflineMoney.at(index);
  return floor.IsEarning() ? static_cast<float>(floor.m_Money) / static_cast<float>(floor.Rates().m_MaxMoney) : 0;
}

bool OfflineManager::IsUnlocked(int index) const {
  const OfflineMoney& below = m_OfflineMoney.at(std::max(index - 1, 0));
  // Levels count from 0, so with 5 rows a floor is finished at level 4.
  return below.m_ProgressionLevel + 1 == std::ssize(below.m_MoneyLimits);
}

void OfflineManager::Save() {
  // An absence that has not been paid yet keeps its start.
  if (IsTimeKnown() && (absenceSettled_ || m_QuitTime <= 0)) {
    // A stamp of 0 or less means no absence is owed, so it may be set even before settling. While
    // the time is unknown the old stamp stays.
    m_QuitTime = ServerTime::Get();
    absenceSettled_ = true;
  }
  billsTaken_ = false;
  SaveOne(*this);
}

void OfflineManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

SaveState OfflineManager::CaptureState() const {
  SaveState state{{"QuitTime", m_QuitTime}};
  for (size_t i = 0; i < m_OfflineMoney.size(); ++i) {
    state.Set(LevelKey(i), m_OfflineMoney[i].m_ProgressionLevel);
    state.Set(MoneyKey(i), m_OfflineMoney[i].m_Money);
  }
  return state;
}

void OfflineManager::RestoreState(const SaveState& state) {
  state.Read("QuitTime", m_QuitTime);
  m_QuitTime = std::max<int64_t>(m_QuitTime, 0);
  // Copied now, because the next save may move m_QuitTime.
  m_LastQuitTime = m_QuitTime;
  for (size_t i = 0; i < m_OfflineMoney.size(); ++i) {
    OfflineMoney& floor = m_OfflineMoney[i];
    // Goes through SetLevel so that a saved level beyond the present table is cut to fit. A
    // missing key leaves the floor as it was.
    if (int level; state.Read(LevelKey(i), level)) floor.SetLevel(level);
    if (int money; state.Read(MoneyKey(i), money)) floor.m_Money = std::max(money, 0);
  }
}

}  // namespace bedside
