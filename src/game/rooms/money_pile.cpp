/*
 * Turns payments into bills on a grid of slots and keeps the pile's worth in step with them. While
 * a slot is free and the worth is under the limit, a payment adds a bill; after that it raises the
 * value of bills already there. Offline earnings enter the same total but are also tracked in
 * offline_, so that CaptureState can leave them out. Saved money waits in unlaid_ until the first
 * frame lays it out, and RemoveFromList takes collected bills off again.
 */
#include "game/rooms/money_pile.h"

#include "game/currency/currency_flight.h"
#include "game/foundation/helper.h"

namespace bedside {

namespace {

constexpr float kLayerHeight = 0.13f;
constexpr float kJumpHeight = 2;
constexpr float kFlightSeconds = 1;
constexpr float kBillInterval = 0.025f;

Money& TakeBill(int value) {
  Money& bill = MoneyObjectPool::Instance()->SpawnMoney();
  bill.SetMoneyValue(value);
  return bill;
}

/// Returns the jump.
Tween Toss(Money& bill, Vec3 from, const MoneyPosition& to, float seconds, float delay = 0) {
  Object& object = bill.object();
  object.SetPosition(from);
  return tween::Toss(object, to.m_Position, to.m_Rotation, kJumpHeight, seconds, Ease::InOutQuad, Ease::InOutSine)
      .SetDelay(delay);
}

}  // namespace

// Raises one bill and moves on to the next, starting again after the last. NextIndex guards
// against removals: with next_ at 2 and two bills left, it begins again at 0.
bool BillList::GrowNext(int amount) {
  if (bills_.empty()) return false;
  next_ = NextIndex();
  bills_[next_]->IncreaseMoneyValue(amount);
  next_ = (next_ + 1) % bills_.size();
  return true;
}

// The worth is counted at once, while the bills are still in the air. A bill's collider is off
// until it lands. The limit is tested before adding, so a pile worth 998 with a limit of 1000
// still takes a 5 and ends at 1003.
void ClientPayMoney::ClientPay(int value, int count, const Object* from) {
  const Vec3 start = (from ? from : m_MoneySpawnPosition)->Position();
  for (int i = 0; i < count; ++i) {
    m_ClientPayMoney = true;
    ++payments_;
    const float delay = static_cast<float>(i) * kBillInterval;
    if (MoneyPosition* slot = ReturnMoneyMovePosition()) {
      Money& bill = AddBill(value, *slot);
      bill.DisableCOllider();
      Toss(bill, start, *slot, kFlightSeconds, delay).OnComplete([&bill] { bill.EnableCOllider(); });
      continue;
    }
    if (m_MoneyCollectedIndex < m_MoneyLimit) Grow(value);
    // This bill is not in the list and adds nothing to the total; it goes back on landing.
    Money& show = TakeBill(value);
    show.DisableCOllider();
    Toss(show, start, PoseOfSlot(m_MoneyList.NextIndex()), kFlightSeconds, delay).OnComplete([&show] {
      show.ReleaseMoney();
    });
  }
  if (count > 0) Save(false);
}

void ClientPayMoney::ClientPayAtStartGame(int value, int count) {
  const int before = m_MoneyCollectedIndex;
  Lay(value, count);
  // Counts by how much the total really rose, which is less than value times count when the sum
  // saturates or there is no bill to grow.
  offline_ = SaturatedMoney(static_cast<double>(offline_) + m_MoneyCollectedIndex - before);
}

void ClientPayMoney::Lay(int value, int count) {
  for (int i = 0; i < count; ++i) {
    if (MoneyPosition* slot = ReturnMoneyMovePosition()) {
      Object& bill = AddBill(value, *slot).object();
      bill.SetPosition(slot->m_Position);
      bill.SetRotation(slot->m_Rotation);
    } else {
      Grow(value);
    }
  }
}

void ClientPayMoney::OnFirstFrame() {
  MoneyObjectPool::Instance()->Reserve(SlotCount());
  LoadOne(*this);  // A pile that was hidden at the start was not restored with the floor.
  laid_ = true;
  const int saved = std::exchange(unlaid_, 0);
  if (saved <= 0) return;
  // A bill for each slot, or for each unit of money when there are fewer, of nearly equal value.
  const int count = static_cast<int>(std::min(SlotCount(), static_cast<size_t>(saved)));
  // Without slots the money stays in unlaid_, so the next save still contains it.
  if (count == 0) {
    unlaid_ = saved;
    return;
  }
  // The remainder is spread one unit a bill. With 130 saved and 60 slots, 10 bills of 3 and 50
  // bills of 2 are laid.
  Lay(saved / count + 1, saved % count);
  Lay(saved / count, count - saved % count);
}

void ClientPayMoney::Save(bool withTheWallet) {
  // One pending save is enough, since it captures the pile as it stands when it runs.
  if (unsaved_) return;
  if (!withTheWallet && (!CashUISpawner::Instance() || CashUISpawner::Instance()->CoinsInFlight() == 0)) {
    return SaveOne(*this);
  }
  unsaved_ = Wallet().m_Saved.Subscribe([this] {
    unsaved_.Reset();
    SaveOne(*this);
  });
}

SaveState ClientPayMoney::CaptureState() const {
  return {{"Total", std::max(m_MoneyCollectedIndex - offline_, 0) + unlaid_}};
}

void ClientPayMoney::RestoreState(const SaveState& state) {
  // Once laid out, the saved money is already in the total, and reading it again would count it
  // twice.
  if (!laid_) state.Read("Total", unlaid_);
  unlaid_ = std::max(unlaid_, 0);
}

MoneyPosition* ClientPayMoney::ReturnMoneyMovePosition() {
  // Sized once, because bills keep pointers to their slots and a later resize could move them.
  if (m_MovePositions.empty()) m_MovePositions.resize(SlotCount());
  const auto slot = std::ranges::find(m_MovePositions, true, &MoneyPosition::m_IsFreePosition);
  if (slot == m_MovePositions.end() || m_MoneyCollectedIndex >= m_MoneyLimit) return nullptr;
  // Only now is its place known: a pile that was bought is created in mid-air, as its furniture drops in.
  *slot = PoseOfSlot(slot - m_MovePositions.begin());
  // Has to follow the assignment above, which overwrites the whole slot, this flag included.
  slot->m_IsFreePosition = false;
  return &*slot;
}

// Fills a layer across the columns before going up, and needs at least one column. With 4 columns,
// index 9 is column 1 in layer 2, 0.26 above its foot.
MoneyPosition ClientPayMoney::PoseOfSlot(size_t index) const {
  const Object& foot = *m_MoneyMovePositions[index % m_MoneyMovePositions.size()];
  const size_t layer = index / m_MoneyMovePositions.size();
  return {foot.Position() + kUp * (kLayerHeight * static_cast<float>(layer)), foot.Rotation()};
}

Money& ClientPayMoney::AddBill(int value, MoneyPosition& slot) {
  Money& bill = TakeBill(value);
  bill.SetMoneyPosition(&slot);
  bill.SetClientPayMoney(this);
  m_MoneyList.Add(bill);
  // Added as doubles, so that the sum cannot overflow an int before it is saturated.
  m_MoneyCollectedIndex = SaturatedMoney(static_cast<double>(m_MoneyCollectedIndex) + value);
  return bill;
}

void ClientPayMoney::Grow(int value) {
  if (!m_MoneyList.GrowNext(value)) return;
  m_MoneyCollectedIndex = SaturatedMoney(static_cast<double>(m_MoneyCollectedIndex) + value);
}

void ClientPayMoney::RemoveFromList(Money& bill) {
  const int value = std::max(bill.ReturnMoneyValue(), 0);
  // With a total of 500, of which 120 are offline, a bill of 50 leaves 450 and 70, so the saved
  // amount stays 380.
  m_MoneyCollectedIndex = std::max(m_MoneyCollectedIndex - value, 0);
  // The store counts any bill that is picked up against itself.
  offline_ = std::max(offline_ - value, 0);
  m_MoneyList.Remove(bill);
  Save(true);
}

}  // namespace bedside
