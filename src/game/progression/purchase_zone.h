/// Plates on the floor that the doctor buys by standing on them, with money or with gems.
#pragma once

#include <string>
#include <vector>

#include "game/currency/wallet.h"
#include "game/hud/label_kind.h"
#include "game/progression/progression_step.h"

namespace bedside {

class Label;

/// What is paid leaves the wallet at once; the zone unlocks when all of it has landed.
class PurchaseZone : public ProgressionStep {
 public:
  // What it sells: one of these.
  std::vector<Object*> m_UnlockObject;  ///< Revealed.
  Object* m_DisableObject = nullptr;    ///< Removed.
  Object* m_Worker = nullptr;           ///< Its IWorkerStats is hired.
  Object* m_ObjectUpgrade = nullptr;    ///< Its IUpgrade is improved.

  // Raised once, on the purchase or on its restore.
  Event<> m_DisableEvent, m_DisableObjectComponents;
  Event<> m_ActivationEvent;  ///< What was bought is in place.

  float m_ActivationDelayTime = 0;
  bool m_UseCameraMovement = true;  ///< The camera visits a hired worker.
  bool m_IsAreaUnlock = false;      ///< Its object stays active before it is offered.
  LabelEnum m_LabenEnum = LabelKind("ExpandLabel");
  std::string picture;          ///< A model to show in place of the label's own picture.
  Object* m_UiArrow = nullptr;  ///< Its marker at the edge of the screen, if it has one.

  virtual ParticleType Currency() const = 0;
  /// Takes what has just left the wallet. From then on, neither is saved without the other.
  void PaidMoney(int amount);
  /// Some of it has landed.
  void UnlockText(float amount);
  /// True if this call unlocked it.
  bool UnlockArea();
  bool IsPaidEnoughMoney() const { return m_PaidMoney >= m_PurchareCost; }
  bool IsPaidMoney() const { return m_PaidMoney != 0; }
  int ReturnPurchareCost() const { return static_cast<int>(m_PurchareCost); }
  int ReturnUnlcokAreaCost() const { return ReturnPurchareCost() - static_cast<int>(m_PaidMoney); }
  void FindLabel(int cost);
  void DiActivatePurchare();

  bool IsPurchareObjectActive() const final { return m_PurchareObjectActivated; }
  int ReturnMoney() const final { return ReturnUnlcokAreaCost(); }
  float ReturnActivationDelayTime() const final { return m_ActivationDelayTime; }

  void Save() final;
  SaveState CaptureState() const final;
  void RestoreState(const SaveState& state) final;
  void OnFirstFrame() override;

 protected:
  virtual void GiveRewards() {}
  virtual void AnnounceCompletion() {}
  virtual void AllowMovement(bool allowed) = 0;

 private:
  void Offer(int cost, bool onStart) final;
  void ShowDone() final;
  void Reveal();
  void Hire();
  void Finish();
  void ReleaseLabel();

  float m_PurchareCost = 0;
  float m_PaidMoney = 0;
  float m_TextPaidMoney = 0;  ///< The part that has landed.
  bool m_PurchareObjectActivated = false;
  Label* m_Label = nullptr;
  Subscription unsavedPayment_;
};

/// The money zone: an entry of the floor's table, worth stars and experience.
class PurchareArea final : public PurchaseZone {
 public:
  static inline Event<bool> m_UnlockSecondPurchareAreas;
  static inline Event<const Object&> m_GiveStars, m_GiveXp;
  static inline Event<> m_IncreaseStarCount, m_IncreaseXPPlayerCount;

  ParticleType Currency() const override { return ParticleType::CASH; }
  void DebugLabel() { FindLabel(0); }

 private:
  void GiveRewards() override;
  void AnnounceCompletion() override { m_UnlockSecondPurchareAreas(false); }
  void AllowMovement(bool allowed) override;
};

/// The gem zone: outside the table, so nothing waits for it.
class PurchareGemArea final : public PurchaseZone {
 public:
  int m_Cost = 0;

  ParticleType Currency() const override { return ParticleType::GEMS; }
  using PurchaseZone::ActivatePurchare;
  void ActivatePurchare() { ActivatePurchare(m_Cost, false); }
  bool IsPaidEnoughGem() const { return IsPaidEnoughMoney(); }

 private:
  void AllowMovement(bool allowed) override;
};

}  // namespace bedside
