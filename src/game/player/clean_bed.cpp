/*
 * Runs the cleaning of a dirty bed from the physics triggers. Progress builds only while the
 * doctor stands still inside the trigger, and walking or leaving stops it.
 */
#include "game/player/clean_bed.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/foundation/tags.h"
#include "game/items/medicine_holder.h"
#include "game/player/player_controller.h"
#include "game/rooms/cleaning_spot.h"

namespace bedside {

void CleanBed::OnTriggerStay(Collider& other) {
  auto* bed = TaggedAs<CleaningBed>(other, tags::kDirtyBed);
  if (!bed) return;
  if (IsStandingStill()) {
    bed->StartCleaning();
    // A true result from the bed puts the broom away. The work scales with time: speed 2 over 0.02
    // s passes 0.04.
    Sweep(!bed->CleanBed(m_CleaningSpeed * Time::Delta()));
  } else {
    bed->StopCleaning();
    Sweep(false);
  }
}

void CleanBed::OnTriggerExit(Collider& other) {
  if (auto* bed = TaggedAs<CleaningBed>(other, tags::kDirtyBed)) {
    bed->StopCleaning();
    Sweep(false);
  }
}

void CleanBed::Sweep(bool sweeping) {
  // The broom's active flag is the state, so repeated calls change the stack and animator only on
  // a switch.
  if (m_CleaningObject->IsActiveSelf() == sweeping) return;
  m_CleaningObject->SetActive(sweeping);
  Stack().EnableDisableMedicineObjects(!sweeping);
  Doctor().m_Animator->SetBool("Clean", sweeping);
}

}  // namespace bedside
