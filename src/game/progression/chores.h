/// Entries that cost a moment of standing on them instead of money: a box to open, rubbish to sweep.
#pragma once

#include <string>
#include <vector>

#include "game/hud/label_kind.h"
#include "game/progression/progression_step.h"

namespace bedside {

class Animator;
class Arrow;
class Label;
class ParticleEmitter;

/// Its trigger is off until it is offered, so it can lie in plain sight.
class Chore : public ProgressionStep {
 public:
  std::vector<Object*> m_UnlockObject;           ///< What it reveals.
  bool m_DiactivateUnlockObjectAtStart = false;  ///< Those are not shown again at a later start.
  ParticleEmitter* m_DustParticals = nullptr;
  Arrow* m_Arrow = nullptr;
  Object* m_TutorialUiArrow = nullptr;  ///< Marks it at the edge of the screen.
  LabelEnum m_LabelEnum{};
  Object* m_LabelPosition = nullptr;

  /// Shows the timer and the arrows; from then on it can be worked on.
  void ActivateLabel();

  void OnCreate() override;

 protected:
  bool IsWaiting() const { return m_Label && !IsUnlcokedArea(); }
  /// True once the work has lasted `seconds`; it is then saved as done.
  bool Work(float step, float seconds);
  void ResetWork();
  void ShowDone() override;

  float time = 0;

 private:
  void HideGuidance();

  Label* m_Label = nullptr;
};

class Box final : public Chore {
 public:
  static inline Event<bool> m_UnlockSecondPurchareAreas;
  static inline Event<const Object&> m_GiveXp;
  static inline Event<> m_IncreaseXPPlayerCount;

  bool m_ActivateObjectAnimation = false;  ///< It is not there until it is offered, and then drops in.
  Event<> m_DisableObject;                 ///< It was opened, or restored as open.
  Animator* m_Animator = nullptr;
  std::string m_AnimationTriggerName = "Shake";
  float m_UnboxingTime = 1;

  void ActivateUnboxing();
  /// True in the step in which it opens.
  bool UnboxTimer(float step);
  void ResetUnBoxing();
  void DisableUnboxing();

  void OnCreate() override;

 private:
  void Offer(int cost, bool onStart) override;
  void ShowDone() override;
  void ActivateObject();
};

class TrashInRooms final : public Chore {
 public:
  static inline Event<bool> m_UnlockSecondPurchareAreas;
  static inline Event<const Object&> m_GiveXp;
  static inline Event<> m_IncreaseXPPlayerCount;

  float m_CleaningTime = 1;

  void ActivateCleaning();
  /// True in the step in which it is swept.
  bool CleanTimer(float step);
  void ResetCleaning() { ResetWork(); }
  void DisableCleaning();

 private:
  void Offer(int, bool) override { ActivateLabel(); }
};

}  // namespace bedside
