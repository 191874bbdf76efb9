/*
 * Switches the staff's buff and the siren together, and keeps the stamp from which an ad's buff is
 * timed. A watched ad stamps the server time, starts the buff and polls each second until the time
 * is up; buying the pack clears the stamp and leaves the buff on. Listeners hear of each change
 * through the manager's events, and the pad's visibility is worked out from the current state.
 */
#include "game/economy/rush_hour.h"

#include "game/audio/sounds.h"
#include "game/economy/emergency_call.h"
#include "game/economy/time_window.h"
#include "game/foundation/ad_placements.h"
#include "game/foundation/game_config.h"
#include "game/foundation/server_time.h"
#include "game/hud/text_timer.h"
#include "game/staff/worker.h"

namespace bedside {
namespace {

bool IsEventRunning() { return !EmergencyCallEventManager::Instance()->IsEventEnded(); }

}  // namespace

void SirenaManager::SwitchBuff(bool on) {
  // The flag changes before the event goes out, so listeners that ask the manager see the new
  // state.
  m_IsSirenaActive = on;
  for (const LocalWorkerUpgrade* worker : m_LocalWorkerUpgrade) {
    if (ISirenaBuff* buff = worker->GetSirenaBuff()) on ? buff->EnableBuff() : buff->DisableBuff();
  }
  m_ActivateSirena(on);
}

// Whether the buff is on is not saved; it is rebuilt here from the purchase and the stamp. A stamp
// that ran out in the meantime is cleared by the first check of EndAdBuffInTime.
Routine SirenaManager::Resume() {
  co_await TimeKnown();
  if (!IsEventRunning()) co_return;
  if (m_IsBought) {
    ActivateStafBuff();
  } else if (m_SirenaActivationTime > 0) {
    RunAdBuff();
  }
}

bool SirenaManager::IsAdOnOffer() const { return !m_IsBought && !m_IsSirenaActive && IsEventRunning(); }

int SirenaManager::GetTimeLeft() const { return SecondsLeft(m_SirenaActivationTime, Config().RushHourDuration); }

void SirenaManager::WatchAdToGetBuff() {
  if (!IsTimeKnown()) return;
  ad_.Show(*this, AdPlacements::AD_REWARDED_RUSH_HOUR_BUFF, [this] { WatchAddBuffActivation(); });
}

void SirenaManager::WatchAddBuffActivation() {
  // The pack may have been bought while the ad was playing.
  if (m_IsBought || !IsTimeKnown()) return;
  // A stamp may have run out unseen, on a floor with no event: the ad must not go to waste on it.
  if (IsWatchAddBuffEnded()) m_SirenaActivationTime = ServerTime::Get();
  SaveOne(*this);
  The::Sounds->rushHour.Play();
  RunAdBuff();
}

void SirenaManager::RunAdBuff() {
  ActivateStafBuff();
  ActivateRugPlane(false);
  m_RushHourButtonActivation(true, GetTimeLeft());
  check_.Stop();
  check_ = StartRoutine(EndAdBuffInTime());
}

Routine SirenaManager::EndAdBuffInTime() {
  while (!IsWatchAddBuffEnded()) co_await Seconds(1);
  WatchAddBuffDiActivation();
}

void SirenaManager::WatchAddBuffDiActivation() {
  if (m_IsBought) return;
  // The buff goes off first: ForgetAdBuff asks for the pad, which IsAdOnOffer refuses while the
  // siren is active.
  DiActivateStafBuff();
  ForgetAdBuff();
}

void SirenaManager::SaveIsBought() {
  // Set before ForgetAdBuff, so that its request for the pad is refused and the purchase is part
  // of what it saves.
  m_IsBought = true;
  ForgetAdBuff();
}

void SirenaManager::ForgetAdBuff() {
  check_.Stop();
  m_SirenaActivationTime = 0;
  ActivateRugPlane(true);
  m_RushHourButtonActivation(false, 0);
  SaveOne(*this);
}

void SirenaManager::ActivateRushHourOffer() {
  if (!m_IsBought) m_RushHourOfferPanel();
}

SaveState SirenaManager::CaptureState() const {
  return {{"is_bought", m_IsBought}, {"sirena_activation_time", m_SirenaActivationTime}};
}

void SirenaManager::RestoreState(const SaveState& state) {
  state.Read("is_bought", m_IsBought);
  state.Read("sirena_activation_time", m_SirenaActivationTime);
}

OfferPanel::Contents RushHourOffer::Price() const {
  return {Bags(Config().RushHourCashBagMultiplaier), Config().RushHourTicketCount};
}

void RushHourOffer::OnTaken() {
  SirenaManager::Instance()->SaveIsBought();
  SirenaManager::Instance()->ActivateStafBuff();
  The::Sounds->rushHour.Play();
  EmergencyCallEventManager::Instance()->m_UpdateEventPanel();
}

void RushHourWatchAddBuffTimer::OnEnable() {
  Listen(SirenaManager::Instance()->m_RushHourButtonActivation,
         &RushHourWatchAddBuffTimer::ActivateDiactivateWatchAdBuffTime);
}

void RushHourWatchAddBuffTimer::ActivateDiactivateWatchAdBuffTime(bool activate, int timer) {
  m_WatchAdBuff->SetActive(activate);
  if (activate) m_UITextTimer->InitTimer(timer);
}

}  // namespace bedside
