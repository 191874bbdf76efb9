/*
 * Works out from saved start stamps and the server's clock whether the two offers are visible.
 * Nothing is counted down here: each question is answered from the time that has passed since the
 * stamp.
 */
#include "game/economy/offer_timers.h"

#include "game/economy/time_window.h"
#include "game/foundation/game_config.h"
#include "game/foundation/server_time.h"

namespace bedside {

bool OfferTimerManager::CanActivateStartedPack() const {
  return IsTimeKnown() && (m_StartedPackActivationTime == 0 || ReturnStartedPackLeftTime() > 0);
}

int OfferTimerManager::ReturnStartedPackLeftTime() const {
  return SecondsLeft(m_StartedPackActivationTime, Config().m_StartedPackShowTime);
}

bool OfferTimerManager::CanActivateCashOffer() const {
  return IsTimeKnown() && (m_CashOfferActivationTime == 0 || CashPhaseLeft() > 0);
}

int OfferTimerManager::ReturnCashOfferLeftTime() const {
  const int left = CashPhaseLeft();
  return left > 0 ? left : Config().m_CashOfferShowTime;
}

int OfferTimerManager::CashPhaseLeft() const {
  const int64_t shown = Config().m_CashOfferShowTime, cycle = shown + std::max(Config().m_CashOfferDelayTime, 0);
  const int64_t since = ServerTime::Get() - m_CashOfferActivationTime;
  // A start still ahead, as after the offer was taken, counts as hidden. Leaving on a show time of
  // 0 also keeps the remainder below from dividing by 0.
  if (since <= 0 || shown <= 0) return 0;
  const int64_t intoCycle = since % cycle;
  // With 100 seconds shown and 50 hidden, 160 seconds since the start are 10 into the second
  // cycle, so 90 are left; at 130 the answer is 0.
  return intoCycle > 0 && intoCycle < shown ? static_cast<int>(shown - intoCycle) : 0;
}

void OfferTimerManager::DelayCashOfferShowTime() {
  if (!IsTimeKnown()) return;
  m_CashOfferActivationTime = ServerTime::Get() + std::max(Config().m_CashOfferDelayTime, 0);
  SaveOne(*this);
}

void OfferTimerManager::StampOnce(int64_t& stamp) {
  // Later showings leave the first stamp alone, so they cannot lengthen the window.
  if (stamp != 0 || !IsTimeKnown()) return;
  stamp = ServerTime::Get();
  SaveOne(*this);
}

SaveState OfferTimerManager::CaptureState() const {
  return {{"started_pack_start_time", m_StartedPackActivationTime},
          {"cash_offer_start_time", m_CashOfferActivationTime}};
}

void OfferTimerManager::RestoreState(const SaveState& state) {
  state.Read("started_pack_start_time", m_StartedPackActivationTime);
  state.Read("cash_offer_start_time", m_CashOfferActivationTime);
}

}  // namespace bedside
