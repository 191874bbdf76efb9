/// The player's cash, gems and tickets: one record for all floors.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "game/saving/saveable.h"

namespace bedside {

class UIManager;

enum class ParticleType { CASH, GEMS, TICKETS };

/// Each currency has a value, which is what the player owns, and a counter on the HUD, which catches up as coins land.
/// While the two differ nothing can be spent.
class SaveProgression : public Component, public ISaveable {
 public:
  using enum ParticleType;

  UIManager* m_UiManager = nullptr;
  /// Raised with every save, for whoever holds money that has left the wallet and must be saved with it.
  Event<> m_Saved;

  /// Credits value and counter together.
  void Add(ParticleType currency, int amount);
  /// Credits the value and saves; the counter is left to the coins that follow.
  void AddInstantSave(ParticleType currency, int amount);
  void Remove(ParticleType currency, int amount);
  /// Advances only the counter.
  void AddText(ParticleType currency, int amount);
  /// Snaps the counter to the value.
  void UpdateText(ParticleType currency);
  void Reset(ParticleType currency);
  /// Writes the counter to the HUD again, as it stands.
  void Redraw(ParticleType currency) { Show(currency, BalanceOf(currency).shown); }
  int Spendable(ParticleType currency) const { return IsSettled(currency) ? Owned(currency) : 0; }
  int Owned(ParticleType currency) const { return BalanceOf(currency).value; }
  bool IsSettled(ParticleType currency) const { return BalanceOf(currency).shown == Owned(currency); }

  void AddMoney(int amount) { Add(CASH, amount); }
  void AddMoneyInstantSave(int amount) { AddInstantSave(CASH, amount); }
  void RemoveMoney(int amount) { Remove(CASH, amount); }
  void AddMoneyText(int amount) { AddText(CASH, amount); }
  void UpdateMoneyText() { UpdateText(CASH); }
  void ResetMoney() { Reset(CASH); }
  void MoneyTextUpdate() { Redraw(CASH); }
  int ReturnMoney() const { return Spendable(CASH); }

  void AddTicket(int amount) { Add(TICKETS, amount); }
  void AddTicketInstantSave(int amount) { AddInstantSave(TICKETS, amount); }
  void RemoveTicket(int amount) { Remove(TICKETS, amount); }
  void AddTicketText(int amount) { AddText(TICKETS, amount); }
  void UpdateTicketText() { UpdateText(TICKETS); }
  void ResetTicket() { Reset(TICKETS); }
  void TicketTextUpdate() { Redraw(TICKETS); }
  int ReturnTicket() const { return Spendable(TICKETS); }

  void AddGem(int amount) { Add(GEMS, amount); }
  void AddGemInstantSave(int amount) { AddInstantSave(GEMS, amount); }
  void RemoveGem(int amount) { Remove(GEMS, amount); }
  void AddGemText(int amount) { AddText(GEMS, amount); }
  void UpdateGemText() { UpdateText(GEMS); }
  void ResetGem() { Reset(GEMS); }
  void GemTicketTextUpdate() { Redraw(GEMS); }
  int ReturnGem() const { return Spendable(GEMS); }

  void Save();
  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Save(); }

 private:
  struct Balance {
    int value = 0;
    int shown = 0;
  };

  Balance& BalanceOf(ParticleType currency) { return balances_[static_cast<size_t>(currency)]; }
  const Balance& BalanceOf(ParticleType currency) const { return balances_[static_cast<size_t>(currency)]; }
  void Change(ParticleType currency, double by);
  void Show(ParticleType currency, int count);

  std::array<Balance, 3> balances_;
};

/// The floor's wallet.
SaveProgression& Wallet();

}  // namespace bedside
