/// The base of every entry of a floor's table that is done once and stays done.
#pragma once

#include "engine/core/object.h"
#include "game/foundation/unlock_contracts.h"
#include "game/saving/saveable.h"

namespace bedside {

/// A step is saved in the frame in which it is done, before any ceremony, so that a game that ends during the ceremony
/// starts again with the step simply done.
class ProgressionStep : public Component, public IUnlock, public ISaveable {
 public:
  bool IsUnlcokedArea() const final { return m_IsUnlocked; }
  void UnlockObject() final;
  void DebugUnlockObject() final;
  /// Only the first offer counts: the table repeats it for whatever does not report itself as on offer.
  void ActivatePurchare(int cost, bool onStart) override;
  void ActivateRestoreData() final { LoadOne(*this); }
  bool IsPurchareObjectActive() const override { return false; }
  int ReturnMoney() const override { return 0; }
  float ReturnActivationDelayTime() const override { return 0; }

  /// Offered, and not yet done.
  bool IsOnOffer() const { return offered_ && !m_IsUnlocked; }
  virtual void Save() { SaveOne(*this); }

  SaveState CaptureState() const override { return {{"IsPurchare", m_IsUnlocked}}; }
  void RestoreState(const SaveState& state) override;
  /// An override calls this last.
  void OnCreate() override;

 protected:
  virtual void Offer(int cost, bool onStart) = 0;
  /// Puts the floor as the step leaves it, without ceremony. Runs at most once, and never after MarkDone.
  virtual void ShowDone() = 0;

  /// The player has done it; the caller sees to the ceremony.
  void MarkDone();
  void WithdrawOffer() { offered_ = false; }

 private:
  bool m_IsUnlocked = false;
  bool offered_ = false;
  bool shownDone_ = false;
};

}  // namespace bedside
