/*
 * Turns a used bed into a cleaning spot, gathers work until the bed is done, then brings the empty
 * bed back. All cleaners add to one progress value, and the manager reserves a spot for each AI
 * cleaner that asks.
 */
#include "game/rooms/cleaning_spot.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"
#include "game/rooms/empty_bed.h"
#include "game/rooms/treatment.h"

namespace bedside {

void CleaningBed::ActivateCleaningArea() {
  // A spot already active keeps its progress and label.
  if (object().IsActiveSelf()) return;
  if (!m_Label) {
    m_Label = &TakeHiddenLabel(m_LabelEnum);
    m_DiagnozeTimerBar = m_Label->object().Get<UIBarTimer>();
  }
  ResetTriggers();
  if (m_EmptyBed) m_EmptyBed->object().SetActive(false);
  if (m_PatientTreatment) m_PatientTreatment->object().SetActive(false);
  m_Label->object().SetPosition(m_LabelPosition->Position());
  tween::PopIn(m_Label->object());
  object().SetActive(true);
  m_DiagnozeTimerBar->ResetFillAmountImage();
}

void CleaningBed::ResetTriggers() {
  m_Animator->ResetTrigger("FixBed");
  m_Animator->ResetTrigger("LoopActivitie");
}

void CleaningBed::StartCleaning() {
  // A second cleaner may come in the moment after the bed was finished.
  if (m_BedClean || std::exchange(m_CleaningStarts, true)) return;
  ResetTriggers();
  m_Animator->SetBool("Cleaning", true);
  m_DustParticals->Play();
}

void CleaningBed::StopCleaning() {
  // While m_AiStartCleaning is set, a stop request leaves the animation and the dust running.
  if (m_AiStartCleaning || !std::exchange(m_CleaningStarts, false)) return;
  m_Animator->SetBool("Cleaning", false);
  m_DustParticals->Stop();
}

bool CleaningBed::CleanBed(float amount) {
  if (m_BedClean) return true;
  // Progress survives a pause. With a limit of 4, amounts of 1.5 add up to 1.5, 3 and 4.5, and the
  // third call finishes.
  time += amount;
  m_DiagnozeTimerBar->IncreaseTimerFillAmount(time / m_MaxCleaningTime);
  if (time >= m_MaxCleaningTime) Finish();
  return m_BedClean;
}

void CleaningBed::Finish() {
  m_BedClean = true;
  // Cleared first, or StopCleaning below would return early and leave the dust on.
  m_AiStartCleaning = m_IsGoingCleanAiCleaner = false;
  time = 0;
  StopCleaning();
  m_Animator->SetTrigger("FixBed");
  tween::PopOut(m_Label->object(), tween::kPopSeconds, [this] {
    object().SetActive(false);
    if (m_EmptyBed) m_EmptyBed->ActivateEmptyBed();
    // Held true through the pop-out, so that StartCleaning refuses and CleanBed adds nothing until
    // the spot is gone.
    m_BedClean = false;
  });
}

void CleaningSpotManager::OnEnable() {
  Listen(CleaningBed::m_AddToList, [this](CleaningBed& spot) { m_CleaningBedList.push_back(&spot); });
}

CleaningBed* CleaningSpotManager::ReturnCleaningEmptySpot() {
  for (CleaningBed* spot : m_CleaningBedList) {
    if (spot->IsAICleaning() || !spot->object().IsActive() || spot->IsBedClean()) continue;
    // Claimed before it is returned, so the next cleaner to ask is given another.
    spot->SetAiCleaning(true);
    return spot;
  }
  return nullptr;
}

}  // namespace bedside
