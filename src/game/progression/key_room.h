/// The door that the key of a finished level opens.
#pragma once

#include "game/progression/progression_step.h"

namespace bedside {

class ActivateLockUP;
class Animator;
class Arrow;
class NavAgent;
class ParticleEmitter;
class RugPlane;

/// It sits on the pad before the door. The pad's parent holds everything that goes when the door opens.
class UnlockRoom final : public ProgressionStep {
 public:
  static inline Event<bool> m_UnlockSecondPurchareAreas;

  Object* m_Unlock_Lock = nullptr;
  Object* m_Key = nullptr;  ///< Where the key flies to.
  // Raised once, when it opens or is restored as open.
  Event<> m_DisableEvent, m_ActivationEvent, m_DisableObjectComponents;
  ParticleEmitter* m_UnlockParticals = nullptr;
  Arrow* m_TutorialArrow = nullptr;
  ActivateLockUP* m_ActivateLockUp = nullptr;
  Animator* m_Animator = nullptr;
  RugPlane* m_RugPlane = nullptr;
  bool m_IsAreaUnlock = false;  ///< Its object stays active before it is offered.

  Object& ReturnKey() const { return *m_Key; }
  /// The key is on its way.
  void ActivateRugPlane();
  void DiActivateRugPlane();
  /// The key has arrived: the lock begins to turn.
  void UnlockArea();
  /// The lock has sprung.
  void ActivateAnimation();
  void DiActivatePurchare();
  bool IsPurchareObjectActive() const override { return IsOnOffer(); }

  void OnFirstFrame() override;

 private:
  void Offer(int cost, bool onStart) override;
  void ShowDone() override;
  void HideLockSpot();
};

/// On the lock, for the event of its clip.
class UnlockRoomEventAnim : public Component {
 public:
  UnlockRoom* m_UnlockRoom = nullptr;

  void ActivateUnlock();
};

/// Starts the doctor somewhere else once a room is open.
class ChangePlayerPosition : public Component {
 public:
  Object* m_TransformPosition = nullptr;
  UnlockRoom* m_UnlockRoom = nullptr;
  NavAgent* m_NavMeshAgent = nullptr;

  void OnFirstFrame() override;
};

}  // namespace bedside
