/*
 * Turns the doctor's standing still in a desk's or station's trigger into service progress.
 * Entering shows the timer image, each stay step either serves or stops, and leaving stops and
 * hides the image. A station also needs a patient in its chair, and serving there swaps the
 * carried stack for that station's tools and animation. The boost events swap the animation sets
 * that serving picks from.
 */
#include "game/player/client_service.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/foundation/tags.h"
#include "game/items/medicine_holder.h"
#include "game/items/special_upgrades.h"
#include "game/player/player_controller.h"
#include "game/rooms/reception.h"
#include "game/rooms/station.h"

namespace bedside {

namespace {

ReceptionDeskManager* DeskOf(const Collider& other) { return TaggedAs<ReceptionDeskManager>(other, tags::kReceptionDesk); }
IMedicineMachine* StationOf(const Collider& other) { return TaggedAs<IMedicineMachine>(other, tags::kStation); }

}  // namespace

void ClientService::OnEnable() {
  Listen(SpetcialUpgrades::Instance()->m_ActivateSpetcialUpgrade, &ClientService::ActivateSpetcialUpgrade);
  Listen(SpetcialUpgrades::Instance()->m_DefaultUpgrade, &ClientService::DisableSpetcialUpgrade);
}

void ClientService::OnTriggerEnter(Collider& other) {
  if (auto* desk = DeskOf(other)) desk->EnableCostumerServiceTimerImage();
  if (auto* station = StationOf(other)) station->EnableCostumerServiceTimerImage();
}

void ClientService::OnTriggerStay(Collider& other) {
  // Progress is speed times elapsed time, so speed 1.5 over 0.02 s adds 0.03. The desk needs no
  // stop call, as nothing on the doctor changes for it.
  if (auto* desk = DeskOf(other); desk && IsStandingStill()) desk->ClientService(m_ClientServiceSpeed * Time::Delta());
  IMedicineMachine* station = StationOf(other);
  if (!station) return;
  // Both conditions are tested again at each step, so a patient leaving the chair ends the serving
  // even if the doctor has not moved.
  if (IsStandingStill() && station->IsPacionInDiagnozeChair()) {
    Serve(*station);
  } else {
    StopServing(*station);
  }
}

void ClientService::OnTriggerExit(Collider& other) {
  if (auto* desk = DeskOf(other)) desk->DisableCostumerServiceTimerImage();
  if (auto* station = StationOf(other)) {
    StopServing(*station);
    station->DisableCostumerServiceTimerImage();
  }
}

void ClientService::Serve(IMedicineMachine& station) {
  const DiagnozeType kind = station.ReturnDiagnozeType();
  m_IsActivated = true;
  Stack().EnableDisableMedicineObjects(false);
  station.ActivateRugPlane();
  const auto entry = std::ranges::find(m_Items, kind, &DiagnozeItemList::m_DiagnozeType);
  // A kind with no entry or an empty list sets no overrides, and Pick is never handed an empty
  // list.
  if (entry != m_Items.end() && !entry->m_AnimationOverride.empty()) {
    Doctor().m_Animator->SetOverrides(Random::Pick(entry->m_AnimationOverride));
  }
  ShowTools(kind, true);
  Doctor().m_Animator->SetBool("Diagnoze", true);
  station.ClientService(m_ClientServiceSpeed * Time::Delta());
}

void ClientService::StopServing(IMedicineMachine& station) {
  // The flag is cleared as it is read, so the calls made at each step while he walks, and the one
  // on exit, undo a serving only once.
  if (!std::exchange(m_IsActivated, false)) return;
  Stack().EnableDisableMedicineObjects(true);
  station.DiActivateRugPlane();
  ShowTools(station.ReturnDiagnozeType(), false);
  Doctor().m_Animator->SetBool("Diagnoze", false);
  Doctor().SetAnimation();
}

void ClientService::ShowTools(DiagnozeType kind, bool shown) {
  for (const DiagnozeItemList& entry : m_Items) {
    // The search goes on after a match, so several entries of one kind all have their tools
    // switched.
    if (entry.m_DiagnozeType != kind) continue;
    for (Object* tool : entry.m_ListObject) tool->SetActive(shown);
  }
}

void ClientService::ActivateSpetcialUpgrade(const SpetcialUpgrade& upgrade) {
  if (!upgrade.IsMovement()) return;
  for (DiagnozeItemList& entry : m_Items) {
    for (const auto& boosted : upgrade.m_DiagnozeSpetcialAnim) {
      // Only kinds the boost lists are replaced; the others keep their present animations.
      if (boosted.m_DiagnozeType == entry.m_DiagnozeType) entry.m_AnimationOverride = boosted.m_DiagnozeSpetcialAnim;
    }
  }
}

void ClientService::DisableSpetcialUpgrade(const SpetcialUpgrade& upgrade) {
  // Restores the copy taken in OnCreate, so entries added to m_Items after that are dropped here.
  if (upgrade.IsMovement()) m_Items = m_ItemsDefault;
}

}  // namespace bedside
