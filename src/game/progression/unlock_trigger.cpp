/*
 * Turns the doctor's trigger contacts into work. A purchase spans many frames: OnTriggerStay calls
 * Pay, which moves small amounts from the wallet into the zone and sends a coin flying for each,
 * and the landing of a coin calls TryToUnlock. The two halves are joined by one queue of zones per
 * currency, filled at take-off and emptied at landing. Boxes and rubbish run on timers instead,
 * fed from OnTriggerStay, and a door is opened by a flying key. Whatever a visit has set, such as
 * m_Activated and m_SpendingMoney, is cleared again in LeaveZone.
 */
#include "game/progression/unlock_trigger.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "game/currency/currency_dropper.h"
#include "game/foundation/ad_placements.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/tags.h"
#include "game/items/medicine_holder.h"
#include "game/items/special_upgrades.h"
#include "game/player/player_controller.h"
#include "game/progression/chores.h"
#include "game/progression/key.h"
#include "game/progression/key_room.h"
#include "game/progression/purchase_zone.h"
#include "kit/partner/playvorn.h"

namespace bedside {
namespace {

constexpr float kInterstitialDelay = 2;

/// A big price goes in tenths, and the last hundred one by one.
int CoinValue(int missing) { return missing <= 100 ? 1 : missing / 10; }

// Gives cash and gem areas one common base, or null when the collider is neither. Callers then
// tell the two apart by Currency(), not by tag.
PurchaseZone* ZoneOf(const Collider& collider) {
  if (PurchaseZone* zone = TaggedAs<PurchareArea>(collider, tags::kMoneyZone)) return zone;
  return TaggedAs<PurchareGemArea>(collider, tags::kGemZone);
}

}  // namespace

void UnclokArea::OnEnable() {
  Listen(cashDropper->OnCurrencyReachedTarget, &UnclokArea::OnCurrencyReachedTarget);
  Listen(gemDropper->OnCurrencyReachedTarget, &UnclokArea::OnCurrencyReachedTarget);
  SpetcialUpgrades& boosts = *SpetcialUpgrades::Instance();
  // Only movement boosts change how he sweeps. The set is stored here and read when a sweep
  // begins, so a boost that starts halfway through one shows from the next sweep on.
  Listen(boosts.m_ActivateSpetcialUpgrade, [this](const SpetcialUpgrade& boost) {
    if (boost.IsMovement()) boostedCleaning_ = boost.m_CleanTrashSpetcialAnim;
  });
  Listen(boosts.m_DefaultUpgrade, [this](const SpetcialUpgrade& boost) {
    if (boost.IsMovement()) boostedCleaning_ = nullptr;
  });
}

void UnclokArea::OnTriggerEnter(Collider& other) {
  if (PurchaseZone* zone = ZoneOf(other)) {
    m_Activated = false;
    TryToUnlock(*zone);  // It may be free, or paid in full before the game was closed.
  } else if (Box* box = TaggedAs<Box>(other, tags::kBox)) {
    box->ActivateUnboxing();
  } else if (TrashInRooms* rubbish = TaggedAs<TrashInRooms>(other, tags::kRubbish)) {
    SetSweeping(true);
    rubbish->ActivateCleaning();
  }
}

void UnclokArea::OnTriggerStay(Collider& other) {
  if (PurchaseZone* zone = ZoneOf(other)) {
    Pay(*zone);
  } else if (Box* box = TaggedAs<Box>(other, tags::kBox)) {
    if (box->UnboxTimer(Time::Delta())) GameManager::m_IncreaseHowMuchObjectCountUnlocked();
  } else if (TrashInRooms* rubbish = TaggedAs<TrashInRooms>(other, tags::kRubbish)) {
    // True means that the rubbish is done. The broom is put away here in that case, and in
    // OnTriggerExit when he walks off earlier.
    if (!rubbish->CleanTimer(Time::Delta())) return;
    SetSweeping(false);
    GameManager::m_IncreaseHowMuchObjectCountUnlocked();
  } else if (UnlockRoom* room = TaggedAs<UnlockRoom>(other, tags::kKeyRoom)) {
    // Tested on every stay and not on entry, because he may come to a halt, or the key may become
    // active, after he has stepped in.
    if (room->IsOnOffer() && m_Key->IsKeyActivate() && IsStandingStill()) OpenRoom(*room);
  }
}

void UnclokArea::OnTriggerExit(Collider& other) {
  if (PurchaseZone* zone = ZoneOf(other)) {
    LeaveZone(*zone);
  } else if (Box* box = TaggedAs<Box>(other, tags::kBox)) {
    box->ResetUnBoxing();
    box->DisableUnboxing();
  } else if (TrashInRooms* rubbish = TaggedAs<TrashInRooms>(other, tags::kRubbish)) {
    SetSweeping(false);
    rubbish->ResetCleaning();
    rubbish->DisableCleaning();
  }
}

void UnclokArea::Pay(PurchaseZone& zone) {
  const ParticleType currency = zone.Currency();
  const bool gems = currency == ParticleType::GEMS;
  // m_Activated stops a gem visit that has found the wallet empty, so the event below is raised
  // once per visit and not on every stay.
  if (!zone.IsPurchareObjectActive() || (gems && m_Activated)) return;
  if (!Preferences::IsWriting()) return;            // The notice says why.
  if (zone.IsPaidEnoughMoney()) TryToUnlock(zone);  // Held back until its payment was saved.
  // With steps of 1/60 s and a limit of 0.02 s, the timer reads 0.017 one step after a coin and
  // 0.033 after two, so a coin leaves on every second step.
  if (m_SpawnTime >= m_SpawnTimeMoneyMax && IsStandingStill()) {
    CurrencyDropper& dropper = gems ? *gemDropper : *cashDropper;
    if (zone.IsPaidEnoughMoney() || dropper.IsFull()) return;
    // The smaller of what he has and what one coin may carry. With 500 missing a coin is worth 50,
    // but a wallet of 30 sends 30; with 80 missing it is worth 1.
    const int amount = std::min(Wallet().Spendable(currency), CoinValue(zone.ReturnUnlcokAreaCost()));
    // The wallet has nothing to spend. Cash sets no latch and leaves the timer as it is, so money
    // earned while he stands here is used at once.
    if (amount < 1) {
      m_Activated |= gems;
      if (gems) m_ActivateStartedPack();
      return;
    }
    m_SpendingMoney = true;
    m_SpawnTime = 0;
    zone.PaidMoney(amount);
    Wallet().Remove(currency, amount);
    // Queued before the coin is spawned, so that its landing finds an entry to take.
    CoinsOf(currency).push_back(&zone);
    dropper.Spawn3DCurrency(zone.object().Position(), amount);
  }
  m_SpawnTime += Time::Delta();
}

// Coins carry no zone of their own: the oldest entry of the currency's queue is taken to be
// theirs. This holds while coins of one currency land in the order in which they left, and while
// each landing has had its push in Pay, as front() needs a queue that is not empty.
void UnclokArea::OnCurrencyReachedTarget(ParticleType currency, int amount) {
  std::deque<PurchaseZone*>& coins = CoinsOf(currency);
  PurchaseZone& zone = *coins.front();
  coins.pop_front();
  // Saved when the last coin in the air is down, not once per coin.
  if (coins.empty()) zone.Save();
  zone.UnlockText(static_cast<float>(amount));
  TryToUnlock(zone);
}

void UnclokArea::TryToUnlock(PurchaseZone& zone) {
  // Nothing is shown as bought that the store may not keep: the zone opens once its payment is on disk, a frame after
  // the last coin, or once progress can be saved again.
  if (!Preferences::IsAllWritten() || !zone.UnlockArea()) return;
  // Cleared so that LeaveZone does not ask for an interstitial as well; a cash purchase asks for
  // its own below, after the delay.
  m_SpendingMoney = false;
  if (zone.Currency() == ParticleType::GEMS) return;

  m_CheckTaskUnlockObject();
  GameManager::m_IncreaseHowMuchObjectCountUnlocked();
  GameManager::m_DrawPurcharePath();
  Playvorn::SendEvent("Object Unlocked", fmt::format(R"({{"ObjectUnlocked":{}, "cashAmount":{}, "totalCash":{}}})",
                                                     static_cast<float>(Time::RealtimeSinceStartup()),
                                                     zone.ReturnPurchareCost(), Wallet().ReturnMoney()));
  After(kInterstitialDelay, [this] { RequestInterstitial(); });
}

void UnclokArea::LeaveZone(PurchaseZone& zone) {
  m_Activated = false;
  Wallet().Save();
  // Read and cleared in one step, ahead of the gem return, so a gem payment cannot count as
  // spending on a later cash visit.
  const bool paid = std::exchange(m_SpendingMoney, false);
  if (zone.Currency() == ParticleType::GEMS) return;
  GameManager::m_DrawPurcharePath();
  if (paid) RequestInterstitial();
}

void UnclokArea::RequestInterstitial() {
  if (GameManager::Instance()->IsInterstitialAvalableByLevel()) {
    GameManager::m_IntersticialActivation(AdPlacements::AD_INTERSTITIAL_SPEND_MONEY);
  }
}

void UnclokArea::SetSweeping(bool sweeping) {
  if (sweeping) {
    // Without a boost, or with one that brings no set of its own, the ordinary sweeping set is
    // used.
    Doctor().m_Animator->SetOverrides(boostedCleaning_ ? boostedCleaning_ : m_TrashCleaning);
  } else {
    Doctor().SetAnimation();
  }
  m_Broom->SetActive(sweeping);
  // The carried items are switched opposite to the broom.
  Stack().EnableDisableMedicineObjects(!sweeping);
}

void UnclokArea::OpenRoom(UnlockRoom& room) {
  room.ActivateRugPlane();
  // The callback holds the room by reference, so the room must outlive the key's flight. The door
  // opens from that callback, not when the key sets off.
  m_Key->FlyTo(room.ReturnKey(), [&room] {
    room.UnlockArea();
    m_CheckTaskUnlockObject();
    GameManager::m_DrawPurcharePath();
  });
}

}  // namespace bedside
