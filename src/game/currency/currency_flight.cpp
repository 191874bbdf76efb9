/*
 * Flies coins to their counter and credits the wallet as they land. Emit queues an amount for each
 * particle, and Fly moves the particles and lands amounts from the front of the queue as coins
 * disappear. A positive amount is still to be credited; a negative one has been credited by
 * SecureCoins, and only its counter text is due.
 */
#include "game/currency/currency_flight.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "game/foundation/helper.h"

namespace bedside {
namespace {

constexpr float kLandingDistance = 0.1f;
constexpr float kRewardSpeed = 1;
/// Renewed every frame: a coin never dies of age.
constexpr float kLifetime = 1;

}  // namespace

// The spawner must exist, as its instance is dereferenced; UncreditedCoins checks that first. Any
// currency but gems and tickets counts as cash.
CurrencyFlight& FlightOf(ParticleType currency) {
  if (currency == ParticleType::GEMS) return *GemUISpawner::Instance();
  if (currency == ParticleType::TICKETS) return *TicketUISpawner::Instance();
  return *CashUISpawner::Instance();
}

int UncreditedCoins(ParticleType currency) {
  const bool flies = currency == ParticleType::GEMS      ? GemUISpawner::Instance() != nullptr
                     : currency == ParticleType::TICKETS ? TicketUISpawner::Instance() != nullptr
                                                         : CashUISpawner::Instance() != nullptr;
  return flies ? FlightOf(currency).Uncredited() : 0;
}

int CurrencyFlight::Uncredited() const {
  double sum = 0;
  // Amounts already credited are negative and count as 0, so 5, -3 and 2 give 7. Summing in a
  // double keeps a large total from overflowing before it is saturated.
  for (const int amount : particleCashData) sum += std::max(amount, 0);
  return SaturatedMoney(sum);
}

void CurrencyFlight::SpawnCurrency(const Object* start, int amount, bool randomPosition, float emitDelay) {
  particleSpeed = defaultParticalSpeed;
  const Vec3 position = start && Camera::Main() ? Camera::Main()->WorldToUi(start->Position()) : Vec3(0);
  Emit(position, !start || randomPosition ? randomSpawnRadius : 0, amount, emitDelay);
}

void CurrencyFlight::SpawnRewardCurrency(const Object* start, int amount, bool randomPosition, float emitDelay,
                                         float radius) {
  particleSpeed = kRewardSpeed;
  // The start's position is used as it is, whereas SpawnCurrency converts it from the world to the
  // UI.
  Emit(start ? start->Position() : Vec3(0), !start || randomPosition ? radius : 0, amount, emitDelay);
}

void CurrencyFlight::Emit(Vec3 position, float scatter, int amount, float emitDelay) {
  // Makes Fly update the text and save again once the last coin has landed.
  wasTextUpdated = false;
  if (scatter > 0) position += Random::InsideUnitSphere() * scatter;
  Particle* coin = cashParticleEmitter->Emit({position.x, position.y, 0});
  // With no particle to carry it, the amount is settled at once and never enters the queue.
  if (!coin) return Land(amount);
  coin->lifetime = coin->start_lifetime += emitDelay;
  particleCashData.push_back(amount);
}

void CurrencyFlight::Fly() {
  const Vec3 counter(Vec2(particleDestination->Position()), 0);
  int flying = 0;
  for (Particle& coin : cashParticleEmitter->particles()) {
    if (coin.lifetime <= 0) continue;
    const float distance = glm::distance(Vec2(coin.position), Vec2(counter));
    if (distance <= kLandingDistance) {
      coin.lifetime = 0;
      continue;
    }
    coin.lifetime = kLifetime;
    // Coins speed up near the counter: with a minCurveDistance of 2 and 0.5 to go, one moves at
    // four times particleSpeed. The landing check above keeps the distance from being zero here.
    const float speed = particleSpeed * std::max(minCurveDistance / distance, 1.f);
    coin.position = MoveTowards(coin.position, counter, speed * Time::Delta());
    ++flying;
  }
  // Counting what still flies also pays for a coin that was lost in some other way.
  while (CoinsInFlight() > flying) {
    const int amount = particleCashData.front();
    particleCashData.pop_front();
    Land(amount);
  }

  // A reward may be too small to fly any coin; its counter must catch up all the same.
  if (CoinsInFlight() > 0 || (wasTextUpdated && Wallet().IsSettled(currencyType))) return;
  // Reached with no coin in flight, once after each batch and again for as long as the wallet is
  // not settled.
  wasTextUpdated = true;
  Wallet().UpdateText(currencyType);
  Wallet().Save();
}

void CurrencyFlight::Land(int amount) {
  amount > 0 ? Wallet().Add(currencyType, amount) : Wallet().AddText(currencyType, -amount);
}

void CurrencyFlight::SecureCoins() {
  if (wasTextUpdated) return;
  int64_t uncredited = 0;
  for (int& amount : particleCashData) {
    // Flipping the sign marks an amount as credited. Amounts of 5 and 10 become -5 and -10 and add
    // 15 now; when their coins land, only the text moves. A second call finds them negative and
    // does not credit them twice.
    if (amount > 0) uncredited += std::exchange(amount, -amount);
  }
  Wallet().AddInstantSave(currencyType, SaturatedMoney(static_cast<double>(uncredited)));
}

}  // namespace bedside
