/*
 * Gathers bills that touch the collider, whose radius grows while the magnet boost is on. Without
 * the magnet a bill is collected at once; with it, the bill first flies to the doctor. Both ways
 * end in Collect, which announces the value, spawns the currency effect, releases the bill and
 * counts towards an interstitial.
 */
#include "game/player/collect_money.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider.h"
#include "game/currency/currency_flight.h"
#include "game/currency/money.h"
#include "game/foundation/ad_placements.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/tags.h"
#include "game/items/special_upgrades.h"

namespace bedside {
namespace {

constexpr float kAttractSeconds = 0.2f;

}  // namespace

// The collider's own radius is the default until IncreaseCollectMoneyRadius replaces it.
void CollectMoney::OnCreate() { m_DefaultRadius = m_CapsureCollider->GetShape().radius; }

void CollectMoney::OnEnable() {
  SpetcialUpgrades& boosts = *SpetcialUpgrades::Instance();
  Listen(boosts.m_ActivateSpetcialUpgrade, &CollectMoney::ActivateSpetcialUpgrade);
  Listen(boosts.m_DefaultUpgrade, &CollectMoney::DisableSpetcialUpgrade);
}

void CollectMoney::IncreaseCollectMoneyRadius(float radius) {
  m_DefaultRadius = radius;
  ApplyRadius();
}

void CollectMoney::SwitchMagnet(const SpetcialUpgrade& upgrade, bool on) {
  if (upgrade.m_UpgradeType != SpetcialUpgradeType::Magnet) return;
  m_MagnetSpetcialUpgradeActivate = on;
  ApplyRadius();
}

void CollectMoney::ApplyRadius() {
  // With a default of 2 and a magnet of 6, raising the default to 3 under the magnet leaves 6 in
  // force; 3 applies once the magnet ends.
  m_CapsureCollider->SetRadius(m_MagnetSpetcialUpgradeActivate ? m_MagnetRadius : m_DefaultRadius);
}

void CollectMoney::OnTriggerEnter(Collider& other) {
  Money* bill = other.HasTag(tags::kMoney) ? other.Get<Money>() : nullptr;
  if (!bill) return;
  bill->TakedMoney();
  m_MagnetSpetcialUpgradeActivate ? Attract(*bill) : Collect(*bill);
}

void CollectMoney::Attract(Money& bill) {
  tween::Move(bill.object(), object().Position() + kUp * 0.8f, kAttractSeconds).SetEase(Ease::InQuad);
  After(kAttractSeconds, [this, bill = Ref<Money>(&bill)] {
    // The bill may be destroyed or switched off during its flight, and then it is not counted.
    if (bill && bill->object().IsActiveSelf()) Collect(*bill);
  });
  m_ParticalSystem->Play();
  // Dropping the earlier timer lets each new bill extend the effect, which stops one full interval
  // after the last.
  particlesEnd_.Kill();
  particlesEnd_ = tween::Sequence().SetOwner(*this).AppendInterval(m_ParticalMagnetShowTime).OnComplete([this] {
    m_ParticalSystem->Stop();
  });
}

void CollectMoney::Collect(Money& bill) {
  m_OfflineManagerRemoveMoney(bill.ReturnMoneyValue());
  CashUISpawner::Instance()->SpawnCurrency(&bill.object(), bill.ReturnMoneyValue());
  bill.ReleaseMoney();

  // The count must exceed the setting: at 10, the eleventh bill qualifies. If the level does not
  // allow it yet, the count keeps growing, and the first bill after it does triggers the
  // activation.
  if (++m_InterstitialSpawnIndex > Config().InterstitialShowFromCollectedMoney &&
      GameManager::Instance()->IsInterstitialAvalableByLevel()) {
    GameManager::m_IntersticialActivation(AdPlacements::AD_INTERSTITIAL_COLLECT_MONEY);
    m_InterstitialSpawnIndex = 0;
  }
}

}  // namespace bedside
