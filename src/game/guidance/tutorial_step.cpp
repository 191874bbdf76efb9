/*
 * Runs a lesson through three states: idle, offered and pointing, then idle again. The offer
 * activates the object after a delay, and the frame update polls the derived class for when to
 * point and when the player has acted.
 */
#include "game/guidance/tutorial_step.h"

#include "game/guidance/draw_path.h"

namespace bedside {

using enum TutorialArrowStates;

void TutorialStep::OnCreate() {
  m_DrawPath = Find<DrawPath>(Search::IncludeInactive);
  ProgressionStep::OnCreate();
}

void TutorialStep::OnFirstFrame() {
  if (m_TutorialState == Default) object().SetActive(false);
}

void TutorialStep::Offer(int, bool) {
  After(m_ActivationDelayTime, [this] {
    // The step may have been completed during the delay.
    if (IsUnlcokedArea()) return;
    m_TutorialState = IsReadyForTutorialActivation;
    object().SetActive(true);
  });
}

void TutorialStep::OnFrame() {
  if (m_TutorialState == IsReadyForTutorialActivation) {
    if (IsReady()) Point();
  } else if (IsPointing() && IsActionDone()) {
    MarkDone();
    ShowDone();
    AnnounceCompletion();
  }
}

void TutorialStep::Point() {
  m_TutorialState = IsTutorialDone;
  m_ArrowObject->SetActive(true);
  if (!m_DisablePathDrawing) return;
  m_DrawPath->SetDestination(object());
  m_DrawPath->SetIsTutorial(true);
}

void TutorialStep::ShowDone() {
  if (IsPointing() && m_DisablePathDrawing) {
    // Ownership is given up first, since DisableDrawPath does nothing while a tutorial holds the
    // line.
    m_DrawPath->SetIsTutorial(false);
    m_DrawPath->DisableDrawPath();
  }
  m_TutorialState = Default;
  m_ArrowObject->SetActive(false);
  object().SetActive(false);
}

}  // namespace bedside
