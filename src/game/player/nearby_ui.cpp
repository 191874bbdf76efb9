#include "game/player/nearby_ui.h"

#include "game/player/tags.h"
#include "game/rooms/waiting_label.h"

namespace bedside {

void ShowUI::OnTriggerEnter(Collider& other) {
  auto* chair = TaggedAs<ShowWaitingUI>(other, tags::kWaitingChair);
  if (chair && chair->IsLabelActivate()) chair->ActivateLabel();
}

void ShowUI::OnTriggerExit(Collider& other) {
  if (auto* chair = TaggedAs<ShowWaitingUI>(other, tags::kWaitingChair)) chair->DisableLabel();
}

}  // namespace bedside
