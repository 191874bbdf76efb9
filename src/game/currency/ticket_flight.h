/// Single ticket icons that fly to their counter by tweens.
#pragma once

#include "engine/core/object.h"
#include "engine/core/object_pool.h"

namespace bedside {

/// A pool of icons under its own object.
class MoneyUIPooler : public Component {
 public:
  explicit MoneyUIPooler(std::function<Object&(Object& parent)> makeIcon);

  Object& SpawnMoneyUI() { return pool_.Get(); }
  void ReturnToPool(Object& icon) { pool_.Release(icon); }

 private:
  ObjectPool<Object> pool_;
};

class MoneyTicketUiSpawner : public Component {
 public:
  Object* m_MovePosition = nullptr;  ///< The counter's icon; its parent pulses.
  MoneyUIPooler* m_MoneyUIPooler = nullptr;

  /// `saveInstant` says that the caller has credited the tickets already. Returns the icon's turn.
  Tween SpawnTickerUi(const Object* position, int moneyValue, bool randomPosition, float delaySpawn, bool saveInstant);
};

/// Lets a counter of the HUD swell for a moment as something lands in it.
void PulseCounter(Object& counter);

}  // namespace bedside
