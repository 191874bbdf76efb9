/*
 * Credits a reward to the wallet first and then sends out coins for show, so the sum does not
 * depend on how many coins fly or whether they arrive.
 */
#include "game/economy/grant.h"

#include "engine/core/time.h"
#include "game/currency/currency_flight.h"
#include "game/foundation/helper.h"

namespace bedside {

void Grant(ParticleType currency, int amount, const CoinShower& shower) {
  constexpr int kCashPerCoin = 5, kOthersPerCoin = 2;
  constexpr int kMostCoinsDrawn = 10'000;
  constexpr float kWidgetScatter = 2, kOthersInterval = 0.005f;
  Wallet().AddInstantSave(currency, amount);

  const int worth = currency == ParticleType::CASH ? kCashPerCoin : kOthersPerCoin;
  const float interval = currency == ParticleType::CASH ? Time::Delta() : kOthersInterval;
  // Division rounds down: 12 tickets send 6 coins, while 3 in cash send none and are still
  // credited.
  const int coins = std::min({amount / worth, shower.maxCoins, kMostCoinsDrawn});
  for (int coin = 0; coin < coins; ++coin) {
    const float delay = static_cast<float>(coin) * interval;
    if (shower.fromWidget) {
      FlightOf(currency).SpawnRewardCurrency(shower.fromWidget, -worth, true, delay, kWidgetScatter);
    } else {
      FlightOf(currency).SpawnCurrency(shower.from, -worth, true, delay);
    }
  }
}

int RoundOffer(int amount) {
  constexpr double kStep = 500;
  // Dividing by a double keeps the fraction that ceil needs: 1200 gives 2.4, then 3, then 1500,
  // while 1000 stays 1000. Near the top of int the result can exceed it, hence SaturatedMoney.
  return SaturatedMoney(std::ceil(amount / kStep) * kStep);
}

}  // namespace bedside
