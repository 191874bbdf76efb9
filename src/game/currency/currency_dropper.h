/// Coins that the doctor tosses into a purchase zone.
#pragma once

#include <deque>

#include "engine/core/object.h"
#include "game/currency/wallet.h"

namespace bedside {

class ParticleEmitter;

/// The emitter throws each coin up; once it has fallen to the floor it is pulled to the latest target.
class CurrencyDropper : public Component {
 public:
  ParticleType currencyType = ParticleType::CASH;
  ParticleEmitter* currencyParticleEmitter = nullptr;
  float pullSpeed = 5;
  float scaleDownDistance = 1;
  float offsetY = 0.065f;

  /// Raised for each coin that lands, with the amounts in the order they were paid.
  Event<ParticleType, int> OnCurrencyReachedTarget;

  bool IsFull() const;
  /// When it is full, the oldest amount arrives at once to make room.
  void Spawn3DCurrency(Vec3 target, int amount);

  void OnLateFrame() override;

 private:
  void Deliver();

  std::deque<int> currencyAmounts;
  Vec3 currentTarget{0};
};

/// A dropper with its emitter, on a new child of `parent`.
CurrencyDropper& AddCurrencyDropper(Object& parent, ParticleType currency);

}  // namespace bedside
