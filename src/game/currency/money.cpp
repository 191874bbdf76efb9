/*
 * Carries a cash bill from its pool to a pile and back. The pool is built on first use and hands
 * out active bills, which the payer then gives a value and a slot. Release undoes this in a fixed
 * order: slot, payer's list, value, pool.
 */
#include "game/currency/money.h"

#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/audio/sounds.h"
#include "game/foundation/helper.h"
#include "game/foundation/tags.h"

namespace bedside {
namespace {

/// Reaches far down, so that the top of a tall pile is gathered with its foot.
const Collider::Shape kBillVolume = Collider::Box({0.4f, 3, 0.25f}, {0, -1.2f, 0});

}  // namespace

void Money::IncreaseMoneyValue(int amount) {
  // Added as doubles, so that two large ints cannot overflow before SaturatedMoney brings the sum
  // back to an int.
  m_MoneyValue = SaturatedMoney(static_cast<double>(m_MoneyValue) + amount);
}

void Money::Reset(int value) {
  object().SetLocalScale(1);
  m_MoneyValue = value;
}

void Money::LeaveSlot() {
  The::Sounds->moneySpend.Play3D(object().Position());
  tween::Kill(object());
  if (m_MoneyPosition) std::exchange(m_MoneyPosition, nullptr)->m_IsFreePosition = true;
}

void Money::SetMoneyValue(int value) {
  Reset(value);
  m_Collider->SetEnabled(true);
}

void Money::DisableCOllider() { m_Collider->SetEnabled(false); }

void Money::EnableCOllider() {
  tween::Kill(object());
  m_Collider->SetEnabled(true);
}

void Money::ReleaseMoney() {
  LeaveSlot();
  // The payer is told before Reset zeroes the value, since its list may need the amount. The
  // pointer is cleared before the call, so a release that comes back through the payer would not
  // notify it twice.
  if (payer_) std::exchange(payer_, nullptr)->RemoveFromList(*this);
  if (!m_Pool) return object().Destroy();
  Reset(0);
  m_Pool->ReleaseMoneyToPool(*this);
}

Money& AddBill(Object& parent) {
  Object& object = parent.AddChild("Bill");
  object.tag = tags::kMoney;
  object.Add<Model>("cash_bill");
  Money& bill = object.Add<Money>();
  bill.m_Collider = &object.Add<Collider>(kBillVolume);
  return bill;
}

ObjectPool<Money>& MoneyObjectPool::Pool() {
  if (moneyPool) return *moneyPool;
  // The options are read once, here, so collectionChecks and maxPoolSize have to be set before the
  // first bill is asked for.
  return moneyPool.emplace(ObjectPool<Money>::Options{
      .create =
          [this] {
            Money& bill = AddBill(object());
            bill.SetPooler(this);
            return &bill;
          },
      .on_get =
          [this](Money& bill) {
            if (bill.object().Parent() != &object()) bill.object().SetParent(&object());
            bill.object().SetLocalScale(1);
            bill.object().SetActive(true);
          },
      .on_release = [](Money& bill) { bill.object().SetActive(false); },
      .on_destroy = [](Money& bill) { bill.object().Destroy(); },
      .collection_check = collectionChecks,
      .capacity = DEFAULT_STACK_SIZE,
      .max_free = maxPoolSize,
  });
}

}  // namespace bedside
