/// Cash bills that lie on the floor to be picked up, and their pool.
#pragma once

#include <optional>

#include "engine/core/object_pool.h"
#include "engine/core/singleton.h"

namespace bedside {

class Money;
class MoneyObjectPool;

/// One slot of a pile.
struct MoneyPosition {
  Vec3 m_Position{0};
  Quat m_Rotation = kNoRotation;
  bool m_IsFreePosition = true;
};

/// A payment pile or a tip spot: it keeps a list of the bills that it has put down.
class MoneyPayer {
 public:
  /// The bill still has its value.
  virtual void RemoveFromList(Money& bill) = 0;

 protected:
  ~MoneyPayer() = default;
};

class Money final : public Component {
 public:
  Collider* m_Collider = nullptr;

  void IncreaseMoneyValue(int amount);
  int ReturnMoneyValue() const { return m_MoneyValue; }
  /// The slot is freed with the release, so it must stay where it is until then.
  void SetMoneyPosition(MoneyPosition* slot) { m_MoneyPosition = slot; }

  void OnDisable() override { tween::Kill(object()); }

  /// Readies a bill fresh from the pool, to be picked up at once.
  void SetMoneyValue(int value);
  void TakedMoney() { DisableCOllider(); }
  /// For its flight to a pile.
  void DisableCOllider();
  /// It has landed: stops its tweens and lets it be picked up.
  void EnableCOllider();

  void SetPooler(MoneyObjectPool* pool) { m_Pool = pool; }
  // A bill has one payer at most: the one that put it down last.
  void SetClientPayMoney(MoneyPayer* pile) { payer_ = pile; }

  /// Takes it off its slot and its payer's list and returns it to its pool. A bill with no pool is destroyed.
  void ReleaseMoney();

 private:
  void Reset(int value);
  void LeaveSlot();

  int m_MoneyValue = 1;
  MoneyPosition* m_MoneyPosition = nullptr;
  MoneyObjectPool* m_Pool = nullptr;
  MoneyPayer* payer_ = nullptr;
};

/// A bill worth 1 that belongs to no pool.
Money& AddBill(Object& parent);

class MoneyObjectPool : public SingletonBase<MoneyObjectPool> {
 public:
  static constexpr size_t DEFAULT_STACK_SIZE = 20;

  bool collectionChecks = true;
  size_t maxPoolSize = 1000;

  /// An active bill at scale 1, for the payer to place and give its value.
  Money& SpawnMoney() { return Pool().Get(); }
  void ReleaseMoneyToPool(Money& bill) { Pool().Release(bill); }
  /// Makes the bills for `slots` more places on piles now, while the floor loads or a room is bought.
  void Reserve(size_t slots) { Pool().Prewarm(reserved_ += slots); }

 private:
  ObjectPool<Money>& Pool();

  std::optional<ObjectPool<Money>> moneyPool;
  size_t reserved_ = 0;
};

}  // namespace bedside
