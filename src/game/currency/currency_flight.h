/// Coins that fly across the screen to a counter of the HUD, and change the wallet as they land.
#pragma once

#include <deque>

#include "engine/core/singleton.h"
#include "game/currency/wallet.h"

namespace bedside {

class ParticleEmitter;

/// A coin of a positive amount is credited when it lands. One of a negative amount only advances the counter, by that
/// much, for money that was credited beforehand.
class CurrencyFlight {
 public:
  ParticleType currencyType = ParticleType::CASH;
  ParticleEmitter* cashParticleEmitter = nullptr;
  Object* particleDestination = nullptr;  ///< The counter's icon.

  // In the UI camera's units.
  float randomSpawnRadius = 3;
  float defaultParticalSpeed = 5;
  float minCurveDistance = 10;  ///< Nearer than this, coins speed up as they close in.

  /// From a place in the world, or from around the middle of the screen when `start` is null.
  void SpawnCurrency(const Object* start, int amount, bool randomPosition = false, float emitDelay = 0);
  /// From a widget, and more slowly.
  void SpawnRewardCurrency(const Object* start, int amount, bool randomPosition, float emitDelay, float radius);
  int CoinsInFlight() const { return static_cast<int>(particleCashData.size()); }
  /// What the coins in flight will credit as they land.
  int Uncredited() const;

 protected:
  ~CurrencyFlight() = default;

  void Fly();
  /// Credits and saves what is still in the air, so that nothing is lost if the game ends now.
  void SecureCoins();

 private:
  void Emit(Vec3 position, float scatter, int amount, float emitDelay);
  void Land(int amount);

  float particleSpeed = 0;
  std::deque<int> particleCashData;  ///< Matched to coins in the order of landing.
  bool wasTextUpdated = true;
};

template <class T>
class CurrencyUISpawner : public SingletonBase<T>, public CurrencyFlight {
 public:
  void OnEnable() override {
    this->Listen(App().scenes.about_to_unload, [this] { SecureCoins(); });
  }
  void OnLateFrame() override { Fly(); }
  void OnApplicationPause(bool) override { SecureCoins(); }
  void OnApplicationQuit() override { SecureCoins(); }
};

class CashUISpawner final : public CurrencyUISpawner<CashUISpawner> {};
class GemUISpawner final : public CurrencyUISpawner<GemUISpawner> {};
class TicketUISpawner final : public CurrencyUISpawner<TicketUISpawner> {};

CurrencyFlight& FlightOf(ParticleType currency);
/// What the coins of that currency that are still flying will credit as they land; 0 without a counter to fly to.
int UncreditedCoins(ParticleType currency);

}  // namespace bedside
