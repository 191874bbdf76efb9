/// The lesson that leads the first stretcher from the ambulance through first aid to a bed.
#pragma once

#include "game/progression/progression_step.h"

namespace bedside {

class EmptyBed;

/// Each stage looks at the floor as it is, so a player who is ahead of the arrow is never asked to go back. Only the
/// end is saved: after a restart it begins again, as the stretchers do.
class EmergencyTutorialManager final : public ProgressionStep {
 public:
  enum class TutorialStates {
    FirstPatientPick,
    MoveIntoDiagnozeSpot,
    PurchareAdrenaline,
    PickPatientAgain,
    MoveToBed,
    Default,
  };

  static inline Event<bool> m_UnlockSecondPurchareAreas;

  Object* m_UnlockObject = nullptr;  ///< The adrenaline stand, which the lesson gives away.
  Object* m_Pointer = nullptr;       ///< Carries the arrow from spot to spot.
  float m_ActivationDelayTime = 0.5f;

  TutorialStates State() const { return m_TutorialState; }
  /// Where the player should go now, or null.
  const Object* PointsAt() const { return pointsAt_; }
  float ReturnActivationDelayTime() const override { return m_ActivationDelayTime; }

 private:
  void Offer(int cost, bool onStart) override;
  void ShowDone() override;

  Routine Teach();
  /// Points at whatever `spot` gives in each frame, until `done`.
  Routine Lead(TutorialStates state, std::function<const Object*()> spot, std::function<bool()> done);
  void PointAt(const Object* spot);
  /// Keeps a bed for the doctor's stretcher, and closes the others to him.
  bool FoundBed();
  void EndLesson();

  TutorialStates m_TutorialState = TutorialStates::Default;
  const Object* pointsAt_ = nullptr;
  EmptyBed* bed_ = nullptr;
};

}  // namespace bedside
