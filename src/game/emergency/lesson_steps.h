/// The stages of the emergency lesson. Each looks at the floor as it is, so a player who is ahead of the arrow, or who
/// takes another stretcher or slot than the one pointed at, is never asked to go back.
#pragma once

#include "engine/core/object.h"
#include "game/foundation/tutorial_condition.h"

namespace bedside {

class EmptyBed;

/// A stage's operation runs once a frame until it is done, and gives the spot to point at, or null.
struct EmergencyLessonStep {
  bool m_IsActionDone = false;
};

/// A condition that also knows where it is met.
struct EmergencyCondition : Itutorial {
  virtual const Object* Spot() const = 0;
};

/// From taking a stretcher until one fills a first-aid slot.
struct TutorialPlayerMedicalStretcherAction final : EmergencyCondition {
  bool IsReadyForTutorialActivation() override;
  bool IsActionDoneByPlayer() override;
  const Object* Spot() const override;
};

/// From a patient lying in a first-aid slot until his medicine is picked up.
struct TutorialFirstEmergencyPick final : EmergencyCondition {
  bool IsReadyForTutorialActivation() override;
  bool IsActionDoneByPlayer() override;
  const Object* Spot() const override;
};

/// Until the doctor pushes a stretcher.
struct FindMedicalStretcher final : EmergencyCondition {
  bool IsReadyForTutorialActivation() override { return true; }
  bool IsActionDoneByPlayer() override;
  const Object* Spot() const override;
};

/// Until a patient lies in a first-aid slot, whoever brought him.
struct SpotDiagnozeTutorial final : Itutorial {
  bool IsReadyForTutorialActivation() override { return true; }
  bool IsActionDoneByPlayer() override;
};

/// To the handle of the first stretcher.
struct TutorialArrowEmergencyPick : EmergencyLessonStep {
  const Object* PickPatientTutorial();

  FindMedicalStretcher taken;
  SpotDiagnozeTutorial docked;
};

/// To wherever its condition is met.
struct TutorialEmeregencyMoveToSpotPatient : EmergencyLessonStep {
  explicit TutorialEmeregencyMoveToSpotPatient(EmergencyCondition& condition) : m_ITutorial(condition) {}
  const Object* MoveToSpotPatient();

  EmergencyCondition& m_ITutorial;
};

/// Back to the patient with the medicine, and after first aid to his handle.
struct TutorialArrowPickPatientArrow : EmergencyLessonStep {
  const Object* PatientPickAction();
};

/// To one bed, the only one that takes the stretcher meanwhile.
class TutorialArrowEmergencyPatientRoom : public EmergencyLessonStep {
 public:
  /// Keeps a free bed for the doctor, and closes the others to him.
  bool FoundBed();
  const Object* MoveToBed();
  /// Undoes FoundBed.
  void ReleaseBeds();

 private:
  EmptyBed* m_Selected = nullptr;
};

}  // namespace bedside
