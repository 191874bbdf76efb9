/*
 * Pulls coins to a purchase zone and reports each amount as a coin arrives. Amounts wait in a
 * queue that is matched to the particles by number alone: whenever fewer coins fly than amounts
 * wait, Deliver pays out from the front.
 */
#include "game/currency/currency_dropper.h"

#include "engine/core/time.h"
#include "engine/graphics/particle_emitter.h"
#include "game/audio/sounds.h"

namespace bedside {
namespace {

constexpr float MIN_DISTANCE = 0.35f;
constexpr size_t kMaxCoins = 300;
/// Renewed every frame: a coin never dies of age.
constexpr float kLifetime = 1;

}  // namespace

bool CurrencyDropper::IsFull() const { return currencyAmounts.size() >= currencyParticleEmitter->max_particles; }

void CurrencyDropper::Spawn3DCurrency(Vec3 target, int amount) {
  currentTarget = target;
  // Queued before the coin is emitted, so that Deliver finds an amount even when the queue was
  // empty and the emitter refuses.
  currencyAmounts.push_back(amount);
  if (!currencyParticleEmitter->Emit()) Deliver();
}

void CurrencyDropper::OnLateFrame() {
  if (currencyAmounts.empty()) return;
  const Vec3 aim = currentTarget + kUp * offsetY;
  size_t flying = 0;
  for (Particle& coin : currencyParticleEmitter->particles()) {
    if (coin.lifetime <= 0) continue;
    if (coin.position.y <= aim.y) {
      coin.velocity = Vec3(0);
      coin.position = MoveTowards({coin.position.x, aim.y, coin.position.z}, aim, pullSpeed * Time::Delta());
      // Coins only ever shrink: with a scale-down distance of 1, a coin 0.4 from the aim is at
      // most 0.4 in size.
      coin.size = std::min(coin.size, Distance(coin.position, aim) / scaleDownDistance);
    }
    const bool landed = Distance(coin.position, aim) < MIN_DISTANCE;
    coin.lifetime = landed ? 0 : kLifetime;
    flying += landed ? 0 : 1;
  }
  while (currencyAmounts.size() > flying) Deliver();
}

void CurrencyDropper::Deliver() {
  const int amount = currencyAmounts.front();
  // Removed before the event is raised, so a handler that spawns another coin sees a queue without
  // this amount.
  currencyAmounts.pop_front();
  OnCurrencyReachedTarget(currencyType, amount);
  The::Sounds->moneySpend.Play3D(object().Position());
}

CurrencyDropper& AddCurrencyDropper(Object& parent, ParticleType currency) {
  constexpr Vec3 kChest{0, 0.9f, 0};
  Object& object = parent.AddChild("Dropper", kChest);
  CurrencyDropper& dropper = object.Add<CurrencyDropper>();
  dropper.currencyType = currency;
  dropper.currencyParticleEmitter =
      &object.Add<ParticleEmitter>(currency == ParticleType::GEMS ? "pay_gem" : "pay_cash");
  dropper.currencyParticleEmitter->max_particles = kMaxCoins;
  return dropper;
}

}  // namespace bedside
