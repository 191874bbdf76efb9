/*
 * Decides for each lesson when it may begin, when it counts as done, and which object its marker
 * should stand on meanwhile. The Component lessons move their own object every frame to the next
 * place the player has to go. TutorialFirstHeal and TutorialCollectPay both get that place from
 * WayToAHeal, which checks the treatment from its latest stage back to its earliest. The lessons
 * about taking pay and products latch the moment something was on offer, since an empty pile or
 * stand looks the same before and after.
 */
#include "game/guidance/tutorial_steps.h"

#include <ranges>

#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/items/shelf.h"
#include "game/machines/machine_line.h"
#include "game/machines/output_stand.h"
#include "game/machines/recipe_machine.h"
#include "game/patients/activity_spot.h"
#include "game/patients/recipe.h"
#include "game/player/player_controller.h"
#include "game/rooms/bed_treatment.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/office.h"
#include "game/rooms/xray.h"

namespace bedside {

// The player may have served somebody while the step was still on its way.
template <class Station>
bool FirstClientCheck<Station>::IsReady() {
  return Served().IsPacientReadyForDiagnoze() || IsActionDone();
}

template <class Station>
bool FirstClientCheck<Station>::IsActionDone() {
  return Served().IsFirstClient();
}

template <class Station>
void FirstClientCheck<Station>::ShowDone() {
  TutorialStep::ShowDone();
  m_DisableObject();
}

template class FirstClientCheck<DoctorDiagnozeManager>;
template class FirstClientCheck<XrayDiagnozeManager>;

bool TutorialArrowClientFirstMedicinePick::IsActionDone() { return m_MedicineStack->ReturnIsNeededMedicine(); }

const Object* WayToAHeal::Next() {
  // The search runs once, on the first call, so `treatment` must be set by then, and offices or
  // sources created later are not found.
  if (!std::exchange(found_, true)) {
    for (const DoctorDiagnozeManager* office : FindAll<DoctorDiagnozeManager>(Search::IncludeInactive)) {
      // If several offices list this chair, the last one found wins; if none does, office_ stays
      // null and the desk is never pointed at.
      if (std::ranges::count(office->m_WaitingMedicinePositions, treatment->m_AiPatientActivitie)) office_ = office;
    }
    sources_ = FindAll<ItemSource>(Search::IncludeInactive);
  }
  if (treatment->IsActionDoneByPlayer()) return nullptr;  // He is about to pay.
  if (treatment->IsReadyForTutorialActivation()) return ToTheMedicine();
  if (treatment->m_AiPatientActivitie->IsUsingEnvironment()) return nullptr;
  return office_ && office_->IsPacientReadyForDiagnoze() ? &office_->m_RugPlane->object() : nullptr;
}

const Object* WayToAHeal::ToTheMedicine() {
  const Object* patient = &treatment->m_RugPlane->object();
  const PacientTreatmentRecept* recipe = treatment->ReturnPacientRecept();
  if (!recipe) return patient;
  const auto isMissing = [](const MedicineRequirement& line) { return line.Missing() > 0; };
  // The whole recipe is checked against the hands before any source is looked for. With A and B
  // missing and only B in hand, this leads to the patient, although A comes first.
  for (const MedicineRequirement& line : recipe->m_Medicine | std::views::filter(isMissing)) {
    if (m_PlayerTutorial->PlayerHaveThisMedicine(line.m_MedicineType)) return patient;
  }
  for (const MedicineRequirement& line : recipe->m_Medicine | std::views::filter(isMissing)) {
    for (ItemSource* source : sources_) {
      // The list includes inactive sources, so activity is tested anew on each call: one that is
      // unlocked later starts to count by itself.
      const Medicine* item = source->object().IsActive() ? source->MedicinePickUp() : nullptr;
      if (item && item->ReturnMedicineType() == line.m_MedicineType) return &source->object();
    }
  }
  return patient;
}

bool TutorialFirstHeal::IsReadyForTutorialActivation() {
  // The optional tells "not asked yet" from a baseline of 0. With 4 payments at the first call,
  // the lesson is done by payment at 5.
  if (!paidBefore_) paidBefore_ = pile->Payments();
  return way.Next();
}

bool TutorialFirstHeal::IsActionDoneByPlayer() {
  return way.treatment->IsActionDoneByPlayer() || (paidBefore_ && pile->Payments() > *paidBefore_);
}

void TutorialFirstHeal::OnFrame() {
  const Object* next = way.Next();
  object().SetPosition(Flat((next ? *next : way.treatment->m_RugPlane->object()).Position()));
}

bool TutorialCollectPay::IsReadyForTutorialActivation() { return pile->IsReadyForTutorialActivation() || way.Next(); }

bool TutorialCollectPay::IsActionDoneByPlayer() {
  // Latched before the pile's own answer is used, so that answer counts only after the pile has
  // been seen ready.
  paid_ = paid_ || pile->IsReadyForTutorialActivation();
  return paid_ && pile->IsActionDoneByPlayer();
}

void TutorialCollectPay::OnFrame() {
  const Object* next = pile->IsReadyForTutorialActivation() ? nullptr : way.Next();
  object().SetPosition(Flat((next ? *next : pile->object()).Position()));
}

void BinDetour::OnFrame() {
  const Medicine* item = source->MedicinePickUp();
  const MedicineHolder& hands = *PlayerController::Instance()->m_MedicineHolder;
  // Full hands alone do not lead to the bin: a doctor who already holds this type keeps being
  // pointed at the source.
  const bool isBlocked = item && !hands.HasRoomFor(*item) && !hands.IsHolderHaveThisMedicine(source->ReturnType());
  object().SetPosition(Flat((isBlocked ? *binPad : source->object()).Position()));
}

bool TutorialPlayerHaveMedicine::IsReadyForTutorialActivation() {
  // With a source the lesson can start empty-handed, since OnFrame can lead to it; without one,
  // the item must be in hand already.
  return source || m_PlayerTutorial->PlayerHaveThisMedicine(m_MedicineType);
}

void TutorialPlayerHaveMedicine::OnFrame() {
  if (!source) return;
  const bool has_it = m_PlayerTutorial->PlayerHaveThisMedicine(m_MedicineType);
  object().SetPosition(Flat((has_it ? *machine_spot : source->object()).Position()));
}

bool TutorialTakeProduct::IsReadyForTutorialActivation() {
  return line->output->IsReadyForTutorialActivation() || Detour();
}

bool TutorialTakeProduct::IsActionDoneByPlayer() {
  offered_ = offered_ || line->output->IsReadyForTutorialActivation();
  return offered_ && line->output->IsActionDoneByPlayer();
}

void TutorialTakeProduct::OnFrame() {
  const Object* detour = Detour();
  object().SetPosition(Flat((detour ? *detour : line->output->object()).Position()));
}

const Object* TutorialTakeProduct::Detour() const {
  const RecipeMachine& machine = *line->machine;
  if (machine.m_MedicineSpawner->Count() > 0 || machine.IsWorking() || machine.CanMachineStartWorking()) return nullptr;
  const IgridiantNeeded* lacking = nullptr;
  for (const IgridiantNeeded& part : machine.ReturnIngridientList()) {
    if (part.IsComplete()) continue;
    // Any incomplete ingredient in hand wins over an earlier one that is lacking. With A and B
    // incomplete, holding B leads to the machine, and holding neither leads to A's stand.
    if (m_PlayerTutorial->PlayerHaveThisMedicine(part.m_IngridiantType)) return &machine.object();
    if (!lacking) lacking = &part;
  }
  for (const MedicinePickUpPosition* stand : line->stands) {
    if (lacking && stand->ReturnType() == lacking->m_IngridiantType) return &stand->object();
  }
  return &machine.object();
}

}  // namespace bedside
