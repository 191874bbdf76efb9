/*
 * Answers the doctor's trigger events by the tag of what he touched: labels and level bars open on
 * entry and close on exit, while a station's panel waits until he stands still.
 */
#include "game/player/nearby_ui.h"

#include "game/foundation/game_config.h"
#include "game/foundation/tags.h"
#include "game/player/nearby_contracts.h"
#include "game/rooms/waiting_label.h"
#include "game/staff/level_bars.h"

namespace bedside {
namespace {

/// Workers have levels of their own only while they are upgraded at stations.
ShowLocalUpgradeUI* WorkerLevelsAt(Collider& other) {
  auto* levels = TaggedAs<ShowLocalUpgradeUI>(other, tags::kWorkerLevels);
  return levels && Config().SeparateWorkersAndPlayerUpgrades == 1 ? levels : nullptr;
}

}  // namespace

void ShowUI::OnTriggerEnter(Collider& other) {
  auto* chair = TaggedAs<ShowWaitingUI>(other, tags::kWaitingChair);
  if (chair && chair->IsLabelActivate()) chair->ActivateLabel();
  if (auto* levels = WorkerLevelsAt(other)) levels->ActivateUIPanel();
  if (auto* lock = TaggedAs<INearbyLabel>(other, tags::kLockSpot)) lock->ActivateLabel();
  // Only entry re-arms the panel, so closing it while he still stands there does not bring it
  // straight back.
  if (other.HasTag(tags::kUpgradeStation)) m_PanelActivated = false;
}

void ShowUI::OnTriggerStay(Collider& other) {
  auto* station = TaggedAs<INearbyPanel>(other, tags::kUpgradeStation);
  // The exchange comes last, so a step on which he is still walking does not use up the visit's
  // one opening.
  if (station && IsStandingStill() && !std::exchange(m_PanelActivated, true)) station->ActivatePanel();
}

void ShowUI::OnTriggerExit(Collider& other) {
  if (auto* chair = TaggedAs<ShowWaitingUI>(other, tags::kWaitingChair)) chair->DisableLabel();
  if (auto* levels = WorkerLevelsAt(other)) levels->DiActivateUIPanel();
  if (auto* lock = TaggedAs<INearbyLabel>(other, tags::kLockSpot)) lock->DisableLabel();
}

}  // namespace bedside
