/// Cash bills and gems that lie on the floor to be picked up, and their pools.
#pragma once

#include <optional>

#include "engine/core/object_pool.h"
#include "engine/core/singleton.h"

namespace bedside {

class GemObjectPool;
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

/// What bills and gems have in common: a value and a slot.
class FloorCurrency : public Component {
 public:
  void IncreaseMoneyValue(int amount);
  int ReturnMoneyValue() const { return m_MoneyValue; }
  /// The slot is freed with the release, so it must stay where it is until then.
  void SetMoneyPosition(MoneyPosition* slot) { m_MoneyPosition = slot; }

  void OnDisable() override { tween::Kill(object()); }

 protected:
  void Reset(int value);
  void LeaveSlot();

 private:
  int m_MoneyValue = 1;
  MoneyPosition* m_MoneyPosition = nullptr;
};

class Money final : public FloorCurrency {
 public:
  Collider* m_Collider = nullptr;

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
  void SetCostumerTip(MoneyPayer* tips) { payer_ = tips; }

  /// Takes it off its slot and its payer's list and returns it to its pool. A bill with no pool is destroyed.
  void ReleaseMoney();

 private:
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

 private:
  ObjectPool<Money>& Pool();

  std::optional<ObjectPool<Money>> moneyPool;
};

class Gem final : public FloorCurrency {
 public:
  void SetMoneyValue(int value) { Reset(value); }
  void SetPool(GemObjectPool* pool) { m_Pool = pool; }
  bool IsMoneyTaked() const { return m_IsTaked; }
  void MoneyTakeFromPool() { m_IsTaked = true; }
  void ReleaseGem();

 private:
  GemObjectPool* m_Pool = nullptr;
  bool m_IsTaked = false;
};

class GemObjectPool : public Component {
 public:
  /// A new gem is active; a reused one is left for the caller to activate.
  Gem& SpawnMoney();
  void OnMoneyReturnToPool(Gem& gem);

 private:
  std::vector<Gem*> m_GemList;
};

/// Hides a floating amount when its clip ends.
class DisableMoneyText : public Component {
 public:
  void DisableObject() { object().SetActive(false); }
};

}  // namespace bedside
