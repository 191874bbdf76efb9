/// The bag of cash that bobs in the hospital, to be had for an ad or a ticket.
#pragma once

#include "engine/core/object.h"
#include "game/economy/rewarded_ad.h"
#include "game/foundation/unlock_contracts.h"
#include "game/hud/label_kind.h"

namespace bedside {

class Label;
class Reward;
namespace ui {
class Text;
}

class RewardAnimation : public Component {
 public:
  float m_MoveTime = 0.9f;
  Ease m_MoveEase = Ease::InOutSine;
  Vec3 m_MovePosition{0, 0.25f, 0};

  void AnimationReward();
  void Stop() { tween::Kill(object()); }
};

/// The bubble over a bag. One of its two buttons shows while the doctor is near.
class RewardLabel : public Component {
 public:
  /// Where the coins start, and whether a ticket pays.
  static inline Event<const Object&, bool> m_ActivateRewardBag;
  static inline Event<RewardLabel&> m_AddToList;

  Object* m_WatchAdButton = nullptr;
  Object* m_TicketButton = nullptr;
  ui::Text* m_Text = nullptr;

  void ActivateButton();
  void DisableButton();
  void SetText(int sum);
  void SetReward(Reward& reward) { m_Reward = &reward; }
  void GiveRewardBagWatchAD();
  void GiveRewardBagUseTicked();

  void OnFirstFrame() override { m_AddToList(*this); }

 private:
  void Claim(bool ticketUsed);

  Reward* m_Reward = nullptr;
  Object* m_ActiveButton = nullptr;  ///< Null while none is shown.
  RewardedAd ad_;
};

/// Nothing of it is saved: the floor's table offers it again at every start.
class Reward : public Component, public IUnlock {
 public:
  static constexpr const char* kTag = "Reward";

  RewardAnimation* m_RewardAnimation = nullptr;
  LabelEnum m_LabelEnum = LabelKind("RewardBagLabel");
  Object* m_LabelPosition = nullptr;

  bool IsUnlcokedArea() const override { return m_IsUnlocked; }
  void UnlockObject() override;
  void DebugUnlockObject() override { UnlockObject(); }
  bool IsPurchareObjectActive() const override { return m_IsUnlocked; }
  void ActivatePurchare(int, bool) override { UnlockObject(); }
  void ActivateRestoreData() override {}
  int ReturnMoney() const override { return 0; }
  float ReturnActivationDelayTime() const override { return 0; }

  /// Shows the bag, unless the HUD's button takes its place.
  void RewardActivation();
  /// It has been claimed: hides it for a while.
  void DiActivateReward();
  void ActivateRewardButton() { m_RewardLabel->ActivateButton(); }
  void DisableRewardButton() { m_RewardLabel->DisableButton(); }
  bool IsRewardSpawned() const { return m_IsSpawned; }

  void OnCreate() override;

 private:
  void ActivateReward();

  Label* m_Label = nullptr;
  RewardLabel* m_RewardLabel = nullptr;
  bool m_IsSpawned = false;
  bool m_IsUnlocked = false;
};

}  // namespace bedside
