/// The lesson that leads the first stretcher from the ambulance through first aid to a bed.
#pragma once

#include "game/emergency/lesson_steps.h"
#include "game/progression/progression_step.h"

namespace bedside {

/// Only the end is saved: after a restart it begins again, as the stretchers do.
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
  /// Points at whatever `advance` gives in each frame, until the step is done.
  template <class Step>
  Routine Lead(TutorialStates state, Step& step, const Object* (Step::*advance)());
  void PointAt(const Object* spot);
  void EndLesson();

  TutorialStates m_TutorialState = TutorialStates::Default;
  const Object* pointsAt_ = nullptr;

  TutorialPlayerMedicalStretcherAction docking_;
  TutorialFirstEmergencyPick fetching_;
  TutorialArrowEmergencyPick m_TutorialArrowEmergencyPick;
  TutorialEmeregencyMoveToSpotPatient m_TutorialPatientMoveToSpot{docking_};
  TutorialEmeregencyMoveToSpotPatient m_PurhcareAdrenalineTutorial{fetching_};
  TutorialArrowPickPatientArrow m_TutorialArrowPickPatientArrow;
  TutorialArrowEmergencyPatientRoom m_TutorialEmergencyPatientMoveToBed;
};

}  // namespace bedside
