/// The doctor's side of the floor's table: he pays into zones, opens boxes, sweeps rubbish and unlocks doors.
#pragma once

#include <deque>
#include <string>

#include "game/currency/wallet.h"
#include "game/player/doctor_trigger.h"

namespace bedside {

class CurrencyDropper;
class Key;
class PurchaseZone;
class UnlockRoom;
struct OverrideSet;

class UnclokArea : public DoctorTrigger {
 public:
  using DoctorTrigger::DoctorTrigger;

  static inline Event<> m_CheckTaskUnlockObject;
  static inline Event<> m_ActivateStartedPack;  ///< He stands on a gem zone with no gems.

  CurrencyDropper* cashDropper = nullptr;
  CurrencyDropper* gemDropper = nullptr;
  const OverrideSet* m_TrashCleaning = nullptr;  ///< His animations while he sweeps.
  Object* m_Broom = nullptr;
  Key* m_Key = nullptr;
  float m_SpawnTimeMoneyMax = 0.02f;  ///< Seconds between two coins.

  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  /// The zone of each coin in the air, oldest first.
  std::deque<PurchaseZone*>& CoinsOf(ParticleType currency) { return coins_[currency == ParticleType::GEMS]; }
  void Pay(PurchaseZone& zone);
  void OnCurrencyReachedTarget(ParticleType currency, int amount);
  void TryToUnlock(PurchaseZone& zone);
  void LeaveZone(PurchaseZone& zone);
  void RequestInterstitial();
  void SetSweeping(bool sweeping);
  void OpenRoom(UnlockRoom& room);

  std::deque<PurchaseZone*> coins_[2];
  const OverrideSet* boostedCleaning_ = nullptr;
  float m_SpawnTime = 0;
  bool m_Activated = false;      ///< This visit to a gem zone has found the wallet empty.
  bool m_SpendingMoney = false;  ///< He has paid during this visit.
};

}  // namespace bedside
