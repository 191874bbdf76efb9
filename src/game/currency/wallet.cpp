#include "game/currency/wallet.h"

#include "game/currency/currency_flight.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/helper.h"
#include "game/hud/ui_manager.h"

namespace bedside {
namespace {

constexpr std::array<std::pair<const char*, ParticleType>, 3> kSaveKeys{
    {{"MoneyCount", ParticleType::CASH}, {"TicketCount", ParticleType::TICKETS}, {"GemCount", ParticleType::GEMS}}};

}  // namespace

SaveProgression& Wallet() { return *GameManager::Instance()->m_SaveProgression; }

void SaveProgression::OnEnable() { Listen(GameManager::m_PayInterstitialBonus, &SaveProgression::AddMoneyInstantSave); }

void SaveProgression::Change(ParticleType currency, double by) {
  BalanceOf(currency).value = SaturatedMoney(Owned(currency) + by);
}

void SaveProgression::Show(ParticleType currency, int count) {
  BalanceOf(currency).shown = count;
  switch (currency) {
    case CASH: return m_UiManager->MoneyTextUpdate(count);
    case GEMS: return m_UiManager->GemTextUpdate(count);
    case TICKETS: return m_UiManager->TicketTextUpdate(count);
  }
}

void SaveProgression::Add(ParticleType currency, int amount) {
  Change(currency, amount);
  UpdateText(currency);
  if (currency != CASH) Save();  // Cash is saved when the last coin of a burst has landed.
}

void SaveProgression::AddInstantSave(ParticleType currency, int amount) {
  Change(currency, amount);
  if (currency == CASH) GameManager::m_DrawPurcharePath();
  Save();
}

void SaveProgression::Remove(ParticleType currency, int amount) {
  Change(currency, -static_cast<double>(amount));
  Show(currency, Owned(currency));
  if (currency == TICKETS) Save();  // Cash and gems go into a zone, which saves both sides.
}

void SaveProgression::AddText(ParticleType currency, int amount) {
  // Something else may have snapped the counter while these coins flew.
  Show(currency, std::min(SaturatedMoney(static_cast<double>(BalanceOf(currency).shown) + amount), Owned(currency)));
  if (currency == CASH) GameManager::m_DrawPurcharePath();
}

void SaveProgression::UpdateText(ParticleType currency) {
  Show(currency, Owned(currency));
  if (currency == CASH) GameManager::m_DrawPurcharePath();
}

void SaveProgression::Reset(ParticleType currency) {
  BalanceOf(currency).value = 0;
  Show(currency, 0);
  Save();
}

void SaveProgression::Save() {
  SaveOne(*this);
  m_Saved();
}

SaveState SaveProgression::CaptureState() const {
  SaveState state;
  // Coins still on their way are as good as landed: whatever gave them up may be saved with this.
  for (const auto& [key, currency] : kSaveKeys) {
    state.Set(key, SaturatedMoney(static_cast<double>(Owned(currency)) + UncreditedCoins(currency)));
  }
  return state;
}

void SaveProgression::RestoreState(const SaveState& state) {
  for (const auto& [key, currency] : kSaveKeys) {
    int count = 0;
    if (!state.Read(key, count)) continue;
    BalanceOf(currency).value = std::max(count, 0);
    Show(currency, Owned(currency));
  }
}

void SaveProgression::OnApplicationPause(bool paused) {
  if (paused) Save();
}

}  // namespace bedside
