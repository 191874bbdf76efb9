/// How every reward reaches the wallet, and the rounding of the sums that offers show.
#pragma once

#include <limits>

#include "game/currency/wallet.h"

namespace bedside {

struct CoinShower {
  const Object* from = nullptr;        ///< A place in the world; null for the middle of the screen.
  const Object* fromWidget = nullptr;  ///< In place of that, something on the screen.
  int maxCoins = std::numeric_limits<int>::max();
};

/// Credits and saves the whole amount at once. The coins that then fly to the counter are only for show.
void Grant(ParticleType currency, int amount, const CoinShower& shower = {});
inline void GrantCash(int amount, const CoinShower& shower = {}) { Grant(ParticleType::CASH, amount, shower); }

/// Up to the next 500.
int RoundOffer(int amount);

}  // namespace bedside
