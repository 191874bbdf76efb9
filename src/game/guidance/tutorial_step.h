/// The base of the lessons in a floor's table: an arrow and the guide line point at a spot until the player has acted.
#pragma once

#include "game/progression/progression_step.h"

namespace bedside {

class DrawPath;

enum class TutorialArrowStates {
  IsReadyForTutorialActivation,  ///< Waiting for the moment to show the arrow.
  IsTutorialDone,                ///< The arrow shows.
  IsInPlacePatient,
  Default,
  FindMedicalStretcher,
  FindDiagnozeZone,
  FindDiagnozeArea,
};

/// Its object stands on the spot, and is active only from its offer to its completion.
class TutorialStep : public ProgressionStep {
 public:
  Object* m_ArrowObject = nullptr;
  float m_ActivationDelayTime = 0;
  bool m_DisablePathDrawing = true;  ///< It owns the guide line while its arrow shows.

  bool IsPointing() const { return m_TutorialState == TutorialArrowStates::IsTutorialDone; }
  float ReturnActivationDelayTime() const override { return m_ActivationDelayTime; }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 protected:
  virtual bool IsReady() = 0;
  virtual bool IsActionDone() = 0;
  virtual void AnnounceCompletion() = 0;
  void ShowDone() override;

 private:
  void Offer(int cost, bool onStart) override;
  void Point();

  TutorialArrowStates m_TutorialState = TutorialArrowStates::Default;
  DrawPath* m_DrawPath = nullptr;
};

}  // namespace bedside
