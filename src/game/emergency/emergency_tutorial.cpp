/*
 * Runs the lesson as one routine that goes through its stages in order. Each stage asks its step
 * every frame where the player should go, and moves the pointer and the guiding line there until
 * the step is done.
 */
#include "game/emergency/emergency_tutorial.h"

#include "game/effects/drop_in.h"
#include "game/guidance/draw_path.h"

namespace bedside {

void EmergencyTutorialManager::Offer(int, bool) {
  After(m_ActivationDelayTime, [this] {
    // The offer may have ended during the delay, so it is checked again.
    if (IsOnOffer()) StartRoutine(Teach());
  });
}

template <class Step>
Routine EmergencyTutorialManager::Lead(TutorialStates state, Step& step, const Object* (Step::*advance)()) {
  m_TutorialState = state;
  // The step advances before its flag is read, so a step that is already complete points at
  // nothing and takes no frame.
  for (const Object* spot = (step.*advance)(); !step.m_IsActionDone; spot = (step.*advance)()) {
    PointAt(spot);
    co_await NextFrame();
  }
  PointAt(nullptr);
}

Routine EmergencyTutorialManager::Teach() {
  using enum TutorialStates;
  constexpr auto kMoveToSpot = &TutorialEmeregencyMoveToSpotPatient::MoveToSpotPatient;
  co_await Lead(FirstPatientPick, m_TutorialArrowEmergencyPick, &TutorialArrowEmergencyPick::PickPatientTutorial);
  co_await Lead(MoveIntoDiagnozeSpot, m_TutorialPatientMoveToSpot, kMoveToSpot);

  m_TutorialState = PurchareAdrenaline;
  const Tween landing = DropIn(*m_UnlockObject);
  while (landing.IsActive()) co_await NextFrame();
  co_await Lead(PurchareAdrenaline, m_PurhcareAdrenalineTutorial, kMoveToSpot);

  // With no bed to keep for him, the next stretcher is tried if he delivers this one meanwhile.
  while (true) {
    co_await Lead(PickPatientAgain, m_TutorialArrowPickPatientArrow, &TutorialArrowPickPatientArrow::PatientPickAction);
    if (m_TutorialEmergencyPatientMoveToBed.FoundBed()) break;
    // Lead may return without waiting, so this keeps the loop from spinning within a single frame.
    co_await NextFrame();
  }
  co_await Lead(MoveToBed, m_TutorialEmergencyPatientMoveToBed, &TutorialArrowEmergencyPatientRoom::MoveToBed);

  MarkDone();
  EndLesson();
  m_UnlockSecondPurchareAreas(false);
}

void EmergencyTutorialManager::PointAt(const Object* spot) {
  // Called every frame, mostly with the same spot; returning early leaves the line and pointer
  // undisturbed.
  if (std::exchange(pointsAt_, spot) == spot) return;
  DrawPath& line = *Find<DrawPath>(Search::IncludeInactive);
  line.SetIsTutorial(false);
  line.DisableDrawPath();
  m_Pointer->SetActive(false);
  if (!spot) return;
  m_Pointer->SetPosition(spot->Position());
  m_Pointer->SetActive(true);
  line.SetDestination(*spot);
  line.SetIsTutorial(true);
}

void EmergencyTutorialManager::EndLesson() {
  m_TutorialState = TutorialStates::Default;
  PointAt(nullptr);
  m_TutorialEmergencyPatientMoveToBed.ReleaseBeds();
}

void EmergencyTutorialManager::ShowDone() {
  // The routine must stop first, or it could point at a spot again after EndLesson has cleared it.
  StopAllRoutines();
  EndLesson();
  m_UnlockObject->SetActive(true);
}

}  // namespace bedside
