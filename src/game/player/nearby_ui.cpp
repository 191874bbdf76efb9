#include "game/player/nearby_ui.h"

#include "game/player/tags.h"
#include "game/progression/area_lock.h"
#include "game/rooms/waiting_label.h"

namespace bedside {

void ShowUI::OnTriggerEnter(Collider& other) {
  auto* chair = TaggedAs<ShowWaitingUI>(other, tags::kWaitingChair);
  if (chair && chair->IsLabelActivate()) chair->ActivateLabel();
  if (auto* lock = TaggedAs<ActivateLockUP>(other, tags::kLockSpot)) lock->ActivateLabel();
}

void ShowUI::OnTriggerExit(Collider& other) {
  if (auto* chair = TaggedAs<ShowWaitingUI>(other, tags::kWaitingChair)) chair->DisableLabel();
  if (auto* lock = TaggedAs<ActivateLockUP>(other, tags::kLockSpot)) lock->DisableLabel();
}

}  // namespace bedside
