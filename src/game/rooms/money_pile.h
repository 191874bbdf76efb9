/// The piles onto which patients pay, and the looser scatter of tips.
#pragma once

#include <algorithm>
#include <vector>

#include "game/currency/money.h"
#include "game/currency/wallet.h"
#include "game/foundation/tutorial_condition.h"
#include "game/saving/saveable.h"

namespace bedside {

/// The bills that a payer has put down. When it may put down no more, they grow in value by turns.
class BillList {
 public:
  void Add(Money& bill) { bills_.push_back(&bill); }
  void Remove(Money& bill) { std::erase(bills_, &bill); }
  /// False when there is no bill to grow.
  bool GrowNext(int amount);
  size_t NextIndex() const { return next_ < bills_.size() ? next_ : 0; }
  const std::vector<Money*>& All() const { return bills_; }

 private:
  std::vector<Money*> bills_;
  size_t next_ = 0;
};

/// What patients have paid onto it is saved, and laid out again at the next start, so that a game that is killed
/// before the doctor has walked over the pile keeps that money. What the offline store laid out is the store's own to
/// lay out again, so it is not saved here.
class ClientPayMoney : public Component, public MoneyPayer, public Itutorial, public ISaveable {
 public:
  Object* m_MoneySpawnPosition = nullptr;
  std::vector<Object*> m_MoneyMovePositions;  ///< The foot of each column.
  int m_MoneyHigh = 20;                       ///< Layers.
  int m_MoneyLimit = 1000;                    ///< Once the pile is worth this much, payments are only for show.

  /// `count` bills fly from `from`, or from the pile's own point when that is null.
  void ClientPay(int value, int count, const Object* from);
  /// Lays the bills down at once, also past the limit: for offline earnings.
  void ClientPayAtStartGame(int value, int count);
  void RemoveFromList(Money& bill) override;

  int Total() const { return m_MoneyCollectedIndex; }
  /// Bills that patients have paid onto it in this run, collected or not.
  int Payments() const { return payments_; }
  int ReturmMoneyLimit() const { return m_MoneyLimit; }
  const std::vector<Money*>& Bills() const { return m_MoneyList.All(); }

  /// Its bills are made with the pile, not one by one as patients pay. Then it lays out what was saved.
  void OnFirstFrame() override;

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  bool IsActionDoneByPlayer() override { return Bills().empty(); }
  bool IsReadyForTutorialActivation() override { return m_ClientPayMoney; }

 private:
  /// Claims the lowest free slot, while the pile is under its limit.
  MoneyPosition* ReturnMoneyMovePosition();
  /// Places bills at once, and grows them once no slot is free.
  void Lay(int value, int count);
  /// A payment is saved at once, unless coins are still flying to the wallet: until they have landed and the wallet
  /// is saved, the money they carry is counted nowhere but here. A bill that was picked up waits for that save too.
  void Save(bool withTheWallet);
  size_t SlotCount() const { return m_MoneyMovePositions.size() * static_cast<size_t>(std::max(m_MoneyHigh, 0)); }
  MoneyPosition PoseOfSlot(size_t index) const;
  Money& AddBill(int value, MoneyPosition& slot);
  void Grow(int value);

  std::vector<MoneyPosition> m_MovePositions;
  BillList m_MoneyList;
  int m_MoneyCollectedIndex = 0;
  bool m_ClientPayMoney = false;
  int payments_ = 0;
  int offline_ = 0;  ///< What of the total the offline store still holds.
  int unlaid_ = 0;   ///< Saved, and not laid out yet.
  bool laid_ = false;
  Subscription unsaved_;
};

}  // namespace bedside
